// A small client of the browser's DevTools protocol, and what the web tests and benchmarks
// share: the site served on 127.0.0.1, Debian's Chromium headless with a profile of its own,
// a page with the phone's viewport. Needs node's WebSocket (--experimental-websocket on 20).
// Every process started here is stopped by its id.

import {spawn} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, existsSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

export const PHONE = {width: 390, height: 844, deviceScaleFactor: 3};

// Waits for `check` to answer something truthy, asking every `every` ms, up to `limit` ms.
export async function waitFor(what, check, limit = 30000, every = 50) {
  const end = Date.now() + limit;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(every);
  }
}

function findChromium() {
  const named = process.env.PARTIDA_CHROMIUM;
  if (named) return named;
  for (const folder of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      if (existsSync(join(folder, name))) return join(folder, name);
    }
  }
  return null;
}

export class Server {
  static async start(folder, port = 0) {
    const server = new Server();
    const script = new URL('./serve.py', import.meta.url).pathname;
    server.process = spawn('python3', [script, folder, '--port', String(port)],
                           {stdio: ['ignore', 'pipe', 'inherit']});
    server.url = await new Promise((resolve, reject) => {
      let text = '';
      server.process.stdout.on('data', (chunk) => {
        text += chunk;
        const found = text.match(/on (http:\/\/127\.0\.0\.1:\d+\/)/);
        if (found) resolve(found[1]);
      });
      server.process.on('exit', (code) => reject(new Error('server ended with ' + code)));
    });
    return server;
  }

  async stop() {
    const proc = this.process;
    if (!proc || proc.exitCode !== null || proc.signalCode !== null) return;
    const ended = new Promise((resolve) => proc.once('exit', resolve));
    proc.kill('SIGTERM');
    await ended;
  }
}

// One connection to the browser; commands for a page go with that page's session.
class Connection {
  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    socket.addEventListener('message', (event) => this.receive(JSON.parse(event.data)));
  }

  receive(message) {
    if (message.id && this.waiting.has(message.id)) {
      const {resolve, reject} = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) reject(new Error(message.error.message));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({id, method, params, sessionId}));
    return new Promise((resolve, reject) => this.waiting.set(id, {resolve, reject}));
  }
}

export class Browser {
  static async start() {
    const executable = findChromium();
    if (!executable) throw new Error('chromium not found on PATH (install Debian\'s chromium)');
    const browser = new Browser();
    browser.profile = mkdtempSync(join(tmpdir(), 'partida-chromium-'));
    const flags = [
      '--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-default-apps',
      '--remote-debugging-address=127.0.0.1', '--remote-debugging-port=0',
      '--user-data-dir=' + browser.profile, 'about:blank',
    ];
    if (process.getuid && process.getuid() === 0) flags.unshift('--no-sandbox');
    // Its own process group, so its helpers stop with it.
    browser.process = spawn(executable, flags, {stdio: 'ignore', detached: true});
    const portFile = join(browser.profile, 'DevToolsActivePort');
    const [port, path] = (await waitFor('the browser to listen', () =>
      existsSync(portFile) && readFileSync(portFile, 'utf8').includes('\n') &&
      readFileSync(portFile, 'utf8'))).split('\n');
    const socket = new WebSocket(`ws://127.0.0.1:${port}${path}`);
    await new Promise((resolve, reject) => {
      socket.addEventListener('open', resolve);
      socket.addEventListener('error', () => reject(new Error('no DevTools connection')));
    });
    browser.connection = new Connection(socket);
    return browser;
  }

  async newPage() {
    const {targetId} = await this.connection.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.connection.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this.connection, sessionId, targetId);
    await page.setUp();
    return page;
  }

  async stop() {
    try {
      this.connection?.socket.close();
    } catch (error) {
      // Closing a socket that is already gone.
    }
    if (this.process && this.process.exitCode === null) {
      const ended = new Promise((resolve) => this.process.once('exit', resolve));
      process.kill(-this.process.pid, 'SIGTERM');
      await Promise.race([ended, sleep(5000)]);
      if (this.process.exitCode === null) process.kill(-this.process.pid, 'SIGKILL');
    }
    // Helpers of the browser's group that outlive it a moment.
    try {
      process.kill(-this.process.pid, 'SIGKILL');
    } catch (error) {
      // The group has ended.
    }
    rmSync(this.profile, {recursive: true, force: true, maxRetries: 5, retryDelay: 200});
  }
}

export class Page {
  constructor(connection, sessionId, targetId) {
    this.connection = connection;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.console = [];
    this.errors = [];
    connection.listeners.push((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === 'Runtime.consoleAPICalled') {
        this.console.push(message.params.args.map((arg) => arg.value ?? arg.description).join(' '));
      }
      if (message.method === 'Runtime.exceptionThrown') {
        this.errors.push(message.params.exceptionDetails.exception?.description ??
                         message.params.exceptionDetails.text);
      }
    });
  }

  send(method, params = {}) {
    return this.connection.send(method, params, this.sessionId);
  }

  async setUp() {
    await this.send('Page.enable');
    await this.send('Runtime.enable');
    await this.send('Emulation.setDeviceMetricsOverride', {...PHONE, mobile: true});
    await this.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 1});
  }

  // The value of a page expression (awaited when it is a promise).
  async evaluate(expression) {
    const {result, exceptionDetails} = await this.send('Runtime.evaluate',
      {expression, awaitPromise: true, returnByValue: true});
    if (exceptionDetails) {
      throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
    }
    return result.value;
  }

  async open(url) {
    await this.markOldPage();
    await this.send('Page.navigate', {url});
    await this.ready();
  }

  async reload() {
    await this.markOldPage();
    await this.send('Page.reload', {ignoreCache: false});
    await this.ready();
  }

  // So that the page that is going is never taken for the one that comes.
  async markOldPage() {
    await this.evaluate('window.partidaLeaving = true').catch(() => null);
  }

  // The program has started (the page's load event comes before that).
  async ready() {
    await waitFor('the game to start', async () => {
      const state = await this.evaluate(
        'window.Partida && !window.partidaLeaving ? {ready: Partida.ready, failed: Partida.failed} : null').catch(() => null);
      if (state && state.failed) throw new Error('the page failed: ' + state.failed);
      return state && state.ready;
    }, 60000);
  }

  // Lets the page paint what it drew (two animation frames), then takes its picture.
  async screenshot() {
    await this.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
    const {data} = await this.send('Page.captureScreenshot', {format: 'png'});
    return Buffer.from(data, 'base64');
  }

  async clearStorage(origin) {
    await this.send('Storage.clearDataForOrigin', {origin, storageTypes: 'local_storage'});
  }

  // A finger from one point to another in `steps` moves, one animation frame apart.
  async swipe(from, to, steps = 10) {
    await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{...from, id: 1}]});
    for (let i = 1; i <= steps; ++i) {
      const at = {x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps};
      await this.evaluate('new Promise((r) => requestAnimationFrame(r))');
      await this.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [{...at, id: 1}]});
    }
    await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }

  async tap(x, y) {
    const point = [{x, y, id: 1}];
    await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: point});
    await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }
}
