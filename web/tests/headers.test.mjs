// The security headers that serve.mjs sends, as the browser obeys them: no other site can show
// the page in a frame. Run by CTest through run.sh, after browser.test.mjs, in the same engine.
import assert from 'node:assert/strict';
import { once } from 'node:events';
import { createServer } from 'node:http';
import { after, before, test } from 'node:test';

import { launchBrowser, openPage, serveSite } from './browser-harness.mjs';

let browser;
let server;
before(async () => {
  browser = await launchBrowser();
  server = await serveSite();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test('another site that frames the page gets an empty frame', async () => {
  // Another port is another origin.
  const framer = createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(`<!doctype html><title>framer</title><iframe src="${server.url}"></iframe>`);
  }).listen(0, '127.0.0.1');
  await once(framer, 'listening');
  const requestsBefore = server.requestCount();
  const { context, page } = await openPage(browser, `http://127.0.0.1:${framer.address().port}/`);
  try {
    assert.ok(server.requestCount() > requestsBefore, 'the browser asked for the page');
    const frames = page.frames().filter((frame) => frame !== page.mainFrame());
    assert.equal(frames.length, 1);
    const splash = await frames[0].$('#Channels').catch(() => null);
    assert.equal(splash, null, 'the page is not shown in the frame');
  } finally {
    await context.close();
    framer.close();
  }
});
