// node play_a_card.js offline|online|reconnect|destroyed|killed FOLDER_OF_THE_PROGRAMS
// A test: the real app, in a real window, is clicked from its first screen to a played card. With
// "reconnect", its link is then cut in the middle of the trick, and it plays the game to its end;
// with "destroyed", another client destroys its window during the auction; with "killed", it is
// killed in the middle of a trick, and again soon after it has resumed the game.
const assert = require('assert');
const { execFile, spawn } = require('child_process');
const { once } = require('events');
const fs = require('fs');
const http = require('http');
const os = require('os');
const { setTimeout: sleep } = require('timers/promises');
const { promisify } = require('util');
const { Server } = require('socket.io');
const connect = require('socket.io-client');

const [mode, programs] = process.argv.slice(2);
const folder = fs.mkdtempSync(`${os.tmpdir()}/zandoril-`);
process.on('exit', () => fs.rmSync(folder, { recursive: true }));
const LONGEST_RUN = {
  offline: 240000, online: 240000, reconnect: 480000, destroyed: 240000, killed: 240000,
}[mode];
setTimeout(() => assert.fail('no card was played; has a button moved?'), LONGEST_RUN);

// The test cannot see, so it taps these pixels of the 1280x720 window over and over. That is safe,
// as no question has a button where another has a different answer.
const TO_A_NEW_GAME = [[275, 530], [640, 312]];
const TO_A_PUBLIC_TABLE = [[640, 504], [640, 535], [640, 562]];  // Play, guest, bonus, find.
const ANSWERS = [[385, 459], [403, 295], [461, 377], [551, 459]];  // Pass, spades, no, no.
const CARDS = Array.from({ length: 14 }, (_, index) => [290 + 52 * index, 640]);

const env = { ...process.env, SDL_VIDEODRIVER: 'x11', SDL_AUDIODRIVER: 'dummy',
              SDL_RENDER_DRIVER: 'software', SDL_FRAMEBUFFER_ACCELERATION: '0' };

function start(program, flags) {
  const child = spawn(program, flags, { env, stdio: ['ignore', 'pipe', 'inherit'] });
  process.on('exit', () => child.kill());
  return child;
}

const firstLine = async (child) => (await once(child.stdout, 'data')).toString().trim();

async function xdotool(...words) {
  return (await promisify(execFile)('xdotool', words.map(String), { env })).stdout.trim();
}

async function openDisplay() {
  const display = start('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x720x24', '-noreset']);
  env.DISPLAY = `:${await firstLine(display)}`;
}

// The test ends when the app does.
async function openApp(flags) {
  await openDisplay();
  const opened = await launch(flags);
  const { app } = opened;
  app.on('exit', (status) => {
    assert((app.killed || app.isEndedFromOutside) && status === 0,
           `the app ended with status ${status}`);
    app.checkAtExit?.();
    process.exit(0);
  });
  return opened;
}

// On the display already open.
async function launch(flags) {
  const app = start(`${programs}/zandoril`, ['--data-dir', `${folder}/app`, ...flags]);
  let window;
  while (!window) {
    window = await xdotool('search', '--onlyvisible', '--name', '^Zandoril$').catch(() => sleep(50));
  }
  const tap = async (pixels) => {
    for (const [x, y] of pixels) await xdotool('mousemove', '--window', window, x, y, 'click', 1);
    await sleep(300);
  };
  return { app, window, tap };
}

// The table is saved whenever the window loses the focus.
async function cardsInSavedHand(window) {
  const root = await xdotool('search', '--maxdepth', 0, '--name', '');
  for (const focused of [root, window]) {
    await xdotool('windowfocus', focused);
    await sleep(400);
  }
  const file = `${folder}/app/offline.save`;
  return fs.existsSync(file) ? JSON.parse(fs.readFileSync(file)).data.playerCards[0].length : 0;
}

async function playOffline() {
  const { app, window, tap } = await openApp([]);
  while (await cardsInSavedHand(window) === 0) await tap(TO_A_NEW_GAME);
  // A hand holds 4 cards during the auction, then 8.
  while (![5, 6, 7].includes(await cardsInSavedHand(window))) await tap([...ANSWERS, ...CARDS]);
  app.kill();
}

// Another client may destroy the window: the app quits as it does when the window is closed, and
// keeps the game.
async function outliveTheWindow() {
  const { app, window, tap } = await openApp([]);
  while (await cardsInSavedHand(window) === 0) await tap(TO_A_NEW_GAME);
  const file = `${folder}/app/offline.save`;
  fs.rmSync(file);
  app.isEndedFromOutside = true;
  app.checkAtExit = () => assert(fs.existsSync(file), 'the game was not saved');
  await xdotool('windowclose', window);
}

// As a crash or a power cut would: nothing more is written.
async function killHard(app) {
  app.kill('SIGKILL');
  await once(app, 'exit');
}

// The saved table's cards by seat, each a list of raw values. Cards are written once, and referred
// to after that.
function savedTable() {
  const table = JSON.parse(fs.readFileSync(`${folder}/app/offline.save`)).data;
  const cards = new Map();
  const gather = (node) => {
    if (node === null || typeof node !== 'object') return;
    if (node.$id !== undefined && node.rawValue !== undefined) cards.set(node.$id, node);
    Object.values(node).forEach(gather);
  };
  gather(table);
  const rawValueOf = (card) => (card.$ref === undefined ? card : cards.get(card.$ref)).rawValue;
  return { ...table, hands: table.playerCards.map((hand) => hand.map(rawValueOf)) };
}

const savedGameIsOffered = () =>
  JSON.parse(fs.readFileSync(`${folder}/app/preferences.json`)).hasOfflineSavedGame === 1;

// A resumed game must outlive a kill that comes before its next save. The third run saves the game
// it resumed: the same round with the same scores, where the computer seats may have played on
// until the user's turn, but no card came back or moved to another hand.
async function resumeAfterAKill() {
  await openDisplay();
  let { app, window, tap } = await launch([]);
  while (await cardsInSavedHand(window) === 0) await tap(TO_A_NEW_GAME);
  while (![5, 6, 7].includes(await cardsInSavedHand(window))) await tap([...ANSWERS, ...CARDS]);
  const file = `${folder}/app/offline.save`;
  const lastSaved = fs.readFileSync(file);
  const before = savedTable();
  await killHard(app);

  // The lobby's Play Offline, then Resume where New Game would be without a saved game. A tap
  // that comes too early is lost, and a later one lands on the table, which a tap cannot change.
  ({ app, window, tap } = await launch([]));
  for (let attempt = 0; attempt < 3; ++attempt) {
    await sleep(1500);
    await tap(TO_A_NEW_GAME);
  }
  await sleep(1500);
  await killHard(app);
  assert(fs.existsSync(file) && fs.readFileSync(file).equals(lastSaved),
         'the resumed game is not on disk as it was last saved');
  assert(savedGameIsOffered(), 'the resumed game is no longer offered');

  // Each save is a new file, renamed into place.
  const lastFile = fs.statSync(file).ino;
  ({ app, window, tap } = await launch([]));
  while (await cardsInSavedHand(window) === 0 || fs.statSync(file).ino === lastFile) {
    await tap(TO_A_NEW_GAME);
  }
  const after = savedTable();
  for (const key of ['roundCount', 'dealer', 'topDownScoreValue', 'leftRightScoreValue', 'bidValue',
                     'biddedPlayerNo', 'trumpType']) {
    assert.strictEqual(after[key], before[key], `${key} changed across the kill`);
  }
  after.hands.forEach((hand, seat) => {
    assert(hand.every((card) => before.hands[seat].includes(card)),
           `seat ${seat} holds ${hand}, which is not what was saved: ${before.hands[seat]}`);
  });
  const held = (table) => table.hands.reduce((sum, hand) => sum + hand.length, 0);
  assert(held(before) - held(after) < 7, 'more than the computer seats played on');
  await killHard(app);
  process.exit(0);
}

// Stands between the app and the server, and notes the requests that the server accepts and the
// replies and updates that the app gets. It gives the app an hour for its turn, so that a card can
// only have come from a tap. `cut` drops the links at both ends, as a lost network does.
async function startRelay(serverUrl, accepted, onMessage = () => {}) {
  const links = [];
  const listener = http.createServer().listen(0, '127.0.0.1');
  new Server(listener).of('/lobby').on('connection', (app) => {
    const server = connect(serverUrl, { transports: ['websocket'] });
    links.push({ app, server });
    server.onAny((event, message) => {
      onMessage(event, message);
      app.emit(event, message);
    });
    app.onAny((event, request, acknowledge) => server.emit(event, request, (reply) => {
      if (reply.result?.serverConfig) reply.result.serverConfig.turnWaitTime = 3600;
      if (!reply.hasError) accepted.add(event);
      onMessage(event, reply);
      acknowledge(reply);
    }));
  });
  await once(listener, 'listening');
  const cut = () => {
    for (const { app, server } of links.splice(0)) {
      app.conn.close();
      server.disconnect();
    }
  };
  return { port: listener.address().port, cut };
}

// The app at a public table, up to its first card. The server's games last `rounds`.
async function sitAndPlayACard(rounds, onMessage) {
  const server = start(`${programs}/lobby-server`, ['--port', '0', '--data-dir', `${folder}/server`,
                                                    '--round-length', rounds]);
  const accepted = new Set();
  const serverUrl = (await firstLine(server)).match(/http:\S+/)[0];
  const relay = await startRelay(serverUrl, accepted, onMessage);
  const configuration = `${folder}/configuration.json`;
  fs.writeFileSync(configuration,
                   JSON.stringify({ lobby: { host: '127.0.0.1', mainPort: relay.port } }));

  const { app, tap } = await openApp(['--config', configuration]);
  while (!accepted.has('searchAndJoinGameRequest')) await tap(TO_A_PUBLIC_TABLE);
  while (!accepted.has('takeTurnRequest')) await tap([...ANSWERS, ...CARDS]);
  return { app, tap, accepted, relay };
}

async function playOnline() {
  const { app } = await sitAndPlayACard(5);
  app.kill();
}

// The server plays a card for a user only when the user's time is up, which with an hour to go
// means that the app has lost track of the game.
async function playThroughACut() {
  let seat;
  let isGameOver = false;
  const cardsPlayedForTheUser = [];
  const { app, tap, accepted, relay } = await sitAndPlayACard(1, (event, message) => {
    if (event === 'searchAndJoinGameRequest') seat = message.result.seat;
    if (event !== 'roomUpdateMessage') return;
    if (message.code === 1737 && message.seat === seat) cardsPlayedForTheUser.push(message.rawValue);
    if (message.room?.game?.state === 8) isGameOver = true;
  });
  accepted.clear();
  relay.cut();
  while (!isGameOver) await tap([...ANSWERS, ...CARDS]);
  assert(accepted.has('reconnectWithRoomRequest'), 'the app did not come back to its table');
  assert(accepted.has('takeTurnRequest'), 'the app played no card after the cut');
  assert.deepStrictEqual(cardsPlayedForTheUser, [], 'the server played for the user');
  app.kill();
}

const modes = {
  offline: playOffline,
  online: playOnline,
  reconnect: playThroughACut,
  destroyed: outliveTheWindow,
  killed: resumeAfterAKill,
};
modes[mode]();
