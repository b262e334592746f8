// A W3C WebDriver client over plain HTTP (fetch), with the few commands the WebKitGTK run needs:
// WebKitWebDriver started on a free port of 127.0.0.1, one session, elements by CSS selector.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';
import { setTimeout as sleep } from 'node:timers/promises';

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf'; // the W3C name of an element reference
export const KEYS = { enter: '\uE007', escape: '\uE00C', tab: '\uE004' };

async function freePort() {
  const server = createServer();
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  server.close();
  await once(server, 'close');
  return port;
}

// Polls until check() gives a truthy value, which it returns; fails after timeout milliseconds.
export async function waitFor(check, { timeout = 5000, interval = 50, what = 'a condition' } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) {
      return value;
    }
    if (Date.now() > end) {
      throw new Error(`timed out after ${timeout} ms waiting for ${what}`);
    }
    await sleep(interval);
  }
}

export class WebDriverSession {
  static async start(driver, capabilities) {
    const port = await freePort();
    const driverProcess = spawn(driver, [`--port=${port}`], { stdio: ['ignore', 'ignore', 'inherit'] });
    const base = `http://127.0.0.1:${port}`;
    try {
      await waitFor(async () => {
        const status = await fetch(`${base}/status`).then((r) => r.json()).catch(() => null);
        return status?.value?.ready;
      }, { timeout: 10000, what: `${driver} to listen` });
      const created = await command(base, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
      return new WebDriverSession(driverProcess, `${base}/session/${created.sessionId}`);
    } catch (error) {
      driverProcess.kill();
      throw error;
    }
  }

  constructor(driverProcess, url) {
    this.process_ = driverProcess;
    this.url_ = url;
  }

  send(method, path, body) {
    return command(this.url_, method, path, body);
  }

  async close() {
    await this.send('DELETE', '').catch(() => {});
    this.process_.kill();
  }

  go(url) {
    return this.send('POST', '/url', { url });
  }

  // Runs a function's body in the page with the given arguments and returns its result.
  run(body, ...args) {
    return this.send('POST', '/execute/sync', { script: body, args });
  }

  async find(selector) {
    const found = await this.send('POST', '/element', { using: 'css selector', value: selector });
    return found[ELEMENT];
  }

  async click(selector) {
    return this.send('POST', `/element/${await this.find(selector)}/click`, {});
  }

  async type(selector, text) {
    return this.send('POST', `/element/${await this.find(selector)}/value`, { text });
  }

  // Presses and releases one key on whatever has the focus.
  press(key) {
    return this.send('POST', '/actions', {
      actions: [{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: key }, { type: 'keyUp', value: key }] }],
    });
  }
}

async function command(base, method, path, body) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok) {
    throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
  }
  return value;
}
