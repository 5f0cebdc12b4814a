// node lobby_client.js PATH_OF_LOBBY_SERVER
// A test: real Socket.IO clients of both generations use the stand-in server.
const assert = require('assert');
const { spawn } = require('child_process');
const { once } = require('events');
const fs = require('fs');
const net = require('net');
const os = require('os');

const newClient = require('socket.io-client');
const oldClient =
    require(require.resolve('socket.io-client', { paths: [require.resolve('socket.io-v2')] }));

const dataDir = fs.mkdtempSync(`${os.tmpdir()}/lobby-server-`);
process.on('exit', () => fs.rmSync(dataDir, { recursive: true }));
setTimeout(() => assert.fail('the test took too long'), 60000);

async function startServer() {
  const server = spawn(process.argv[2], ['--port', '0', '--data-dir', dataDir],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  process.on('exit', () => server.kill('SIGKILL'));
  const [line] = await once(server.stdout, 'data');
  return { server, url: new URL(line.toString().match(/http:\S+/)[0]) };
}

function connect(client, url) {
  const socket = client(url.href, { transports: ['websocket'], reconnection: false });
  socket.ask = (event, request) => new Promise((resolve) => socket.emit(event, request, resolve));
  return socket;
}

async function signIn(socket, deviceId, pendingChips) {
  const request = { deviceId, isCreateAccount: true, pendingChips };
  return (await socket.ask('authWithDeviceIdRequest', request)).result;
}

async function sendNonsense(url) {
  for (const bytes of ['\x00\xff\r\n\r\n', 'GET / HTTP/1.1\r\n\r\n', 'x'.repeat(1 << 20)]) {
    const link = net.connect(url.port, url.hostname).on('error', () => {}).resume().end(bytes);
    await new Promise((resolve) => link.on('close', resolve));
  }
  const greedy = connect(newClient, url);
  greedy.emit('authWithDeviceIdRequest', { deviceId: 'x'.repeat(1 << 20) });
  await new Promise((resolve) => greedy.on('disconnect', resolve));
}

async function main() {
  const { server, url } = await startServer();
  await sendNonsense(url);
  const first = connect(newClient, url);
  const second = connect(oldClient, url);
  const ann = await signIn(first, 'ann', 5);
  const bob = await signIn(second, 'bob', 0);
  assert.equal(second.io.engine.transport.query.EIO, 3);
  assert.equal(ann.chips, bob.chips + 5);
  assert.equal((await first.ask('takeBidRequest', 'nonsense')).hasError, true);

  const update = new Promise((resolve) => second.on('roomUpdateMessage', resolve));
  await second.ask('searchAndJoinGameRequest', { sender: bob.userId });
  await first.ask('searchAndJoinGameRequest', { sender: ann.userId });
  assert.equal((await update).participant.participantId, ann.userId);

  server.kill('SIGTERM');
  assert.deepEqual(await once(server, 'exit'), [0, null]);
  const restarted = await startServer();
  assert.equal((await signIn(connect(newClient, restarted.url), 'ann', 0)).userId, ann.userId);
  process.exit(0);
}

main();
