// node server.js [version=2|4] [port=N] [tls=FOLDER]
// A Socket.IO and web server on loopback. It prints its port once it listens. With `tls` it makes
// a certificate for "localhost" and leaves it in that folder as cert.pem.
const { execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const https = require('https');

const options = Object.fromEntries(process.argv.slice(2).map((option) => option.split('=')));

function makeCertificate(folder) {
  const request = 'req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 ' +
      '-subj /CN=localhost -addext subjectAltName=DNS:localhost -keyout key.pem -out cert.pem';
  execFileSync('openssl', request.split(' '), { cwd: folder, stdio: 'ignore' });
  return { key: fs.readFileSync(`${folder}/key.pem`), cert: fs.readFileSync(`${folder}/cert.pem`) };
}

const pages = {
  '/text': (response) => response.end('{"isOnlineAvailable":true}'),
  '/picture': (response) => response.end(Buffer.from([0x89, 0x00, 0xff, 0x0a])),
  '/huge': (response) => response.end(Buffer.alloc(9 << 20)),
  '/moved': (response) => response.writeHead(302, { Location: '/picture' }).end(),
  '/moved-to-file': (response) => response.writeHead(302, { Location: `file://${__filename}` }).end(),
  '/broken': (response) => response.writeHead(503).end('{"error":"maintenance"}'),
  '/silent': () => {},
};

const servePage = (request, response) => pages[request.url](response);
const server = options.tls ? https.createServer(makeCertificate(options.tls), servePage)
                           : http.createServer(servePage);

// Heartbeats come quickly, with a time limit that a busy machine can still meet.
const heartbeat = { pingInterval: 200, pingTimeout: 2000 };
const io = require(options.version === '2' ? 'socket.io-v2' : 'socket.io')(server, heartbeat);

function serveClient(socket) {
  let beats = 0;
  socket.conn.on('packet', ({ type }) => {
    if (type === 'ping' || type === 'pong') socket.emit('heartbeat', ++beats);
  });
  socket.on('echo', (value, acknowledge) => acknowledge({ echo: value, in: socket.nsp.name }));
  socket.on('push', (count) => {
    for (let serial = 1; serial <= count; ++serial) socket.emit('pushed', { serial });
  });
  socket.on('print', (text) => console.log(text));
  // An event whose text frame holds a byte that is not UTF-8, written past Socket.IO's encoder.
  socket.on('garble', () => {
    const frame =
        Buffer.concat([Buffer.from('42["garbled","'), Buffer.from([0xff]), Buffer.from('"]')]);
    socket.conn.transport.socket.send(frame, { binary: false });
  });
}

for (const name of ['/', '/lobby']) io.of(name).on('connection', serveClient);
server.listen(Number(options.port ?? 0), '127.0.0.1', () => console.log(`${server.address().port}`));
