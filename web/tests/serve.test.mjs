// serve.mjs as a program, against a small site made for each run: hostile and broken addresses,
// files that vanish or cannot be read, symbolic links, validators and the security headers.
// Run as root, the server runs as nobody, so that a file without read permission is unreadable.
// Also holds the README's snippets for a static host to the page's own headers.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import {
  chmodSync, mkdirSync, mkdtempSync, readFileSync, renameSync, rmSync, statSync, symlinkSync, unlinkSync,
  utimesSync, writeFileSync,
} from 'node:fs';
import { request } from 'node:http';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { headersFile, nginxSnippet, securityHeaders } from '../security-headers.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const SERVE = path.join(HERE, '..', 'serve.mjs');
const NOBODY = 65534;
const POLICY = "default-src 'none'; script-src 'self'";
const PAGE = `<!doctype html><meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="${POLICY};">
<meta name="referrer" content="same-origin"><title>t</title>`;

let scratch;
let site;
let server;
let base;

// One request with the target sent exactly as given (no client-side normalising).
function get(target, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const outgoing = request({ host: '127.0.0.1', port: base.port, path: target, method, headers },
      (response) => {
        const chunks = [];
        response.on('data', (chunk) => chunks.push(chunk));
        response.on('end', () => resolve({
          status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks).toString(),
        }));
        response.on('error', reject);
      });
    outgoing.on('error', reject);
    outgoing.end();
  });
}

async function assertServing() {
  assert.equal(server.exitCode, null, 'the server is still running');
  assert.equal((await get('/')).status, 200, 'the server still answers');
}

function makeSite() {
  scratch = mkdtempSync(path.join(tmpdir(), 'heartsum-serve-'));
  chmodSync(scratch, 0o755);
  site = path.join(scratch, 'site');
  mkdirSync(path.join(site, 'sub'), { recursive: true });
  mkdirSync(path.join(scratch, 'outside'));
  writeFileSync(path.join(site, 'index.html'), PAGE);
  writeFileSync(path.join(site, 'style.css'), 'body {}\n');
  writeFileSync(path.join(site, 'sub', 'index.html'), PAGE);
  writeFileSync(path.join(scratch, 'secret.txt'), 'secret\n');
  writeFileSync(path.join(scratch, 'outside', 'secret.txt'), 'secret\n');
  symlinkSync('../secret.txt', path.join(site, 'link-out.txt'));
  symlinkSync(path.join(scratch, 'outside'), path.join(site, 'link-dir'));
  symlinkSync('style.css', path.join(site, 'link-in.css'));
  mkdirSync(path.join(site, 'empty'));
  // node has no mkfifo of its own; coreutils' is in every Debian base system.
  assert.equal(spawnSync('mkfifo', [path.join(site, 'pipe.txt')]).status, 0);
}

before(async () => {
  makeSite();
  const asNobody = process.getuid?.() === 0 ? { uid: NOBODY, gid: NOBODY } : {};
  server = spawn(process.execPath, [SERVE, site, '0'], { ...asNobody, stdio: ['ignore', 'pipe', 'inherit'] });
  const [line] = await once(server.stdout, 'data');
  base = new URL(line.toString().match(/http:\S+/)[0]);
});

after(() => {
  server?.kill();
  rmSync(scratch, { recursive: true, force: true });
});

test('every address is answered, and none stops the server', async (t) => {
  const cases = [
    // [target, status, body or null]
    ['/', 200, PAGE],
    ['/style.css?v=1#x', 200, 'body {}\n'],
    ['/sub/', 200, PAGE],
    ['/sub', 301, null],
    ['/%73tyle.css', 200, 'body {}\n'],
    ['/link-in.css', 200, 'body {}\n'],
    ['/missing.js', 404, null],
    ['/empty/', 404, null],
    ['/style.css/', 404, null],
    ['/pipe.txt', 404, null],
    ['/%', 400, null],
    ['/%E0%A4%A', 400, null],
    ['/%C0%AF', 400, null],
    ['/a%00b', 400, null],
    ['*', 400, null],
    ['/../secret.txt', 404, null],
    ['/%2e%2e/secret.txt', 404, null],
    ['/..%2fsecret.txt', 404, null],
    ['/link-out.txt', 404, null],
    ['/link-dir/secret.txt', 404, null],
    [`/${'a'.repeat(5000)}`, 404, null],
  ];
  for (const [target, status, body] of cases) {
    await t.test(target.slice(0, 40), async () => {
      const answer = await get(target);
      assert.equal(answer.status, status);
      if (body !== null) {
        assert.equal(answer.body, body);
      }
      assert.doesNotMatch(answer.body, /secret/);
    });
  }
  assert.equal((await get('/sub?x')).headers.location, '/sub/');
  const socket = connect(base.port, '127.0.0.1');
  socket.end('NOT HTTP\r\n\r\n');
  const [reply] = await once(socket, 'data');
  assert.match(reply.toString(), /^HTTP\/1\.1 400 /, 'a request that is not HTTP');
  const posted = await get('/', { method: 'POST' });
  assert.equal(posted.status, 405);
  assert.equal(posted.headers.allow, 'GET, HEAD');
  const head = await get('/style.css', { method: 'HEAD' });
  assert.deepEqual([head.status, head.headers['content-length'], head.body], [200, '8', '']);
  await assertServing();
});

test('the page\'s security headers come with every answer', async () => {
  const expected = {
    'content-security-policy': `${POLICY}; frame-ancestors 'none'`,
    'referrer-policy': 'same-origin',
    'x-content-type-options': 'nosniff',
  };
  for (const target of ['/', '/style.css', '/missing', '/%']) {
    const { headers } = await get(target);
    for (const [name, value] of Object.entries(expected)) {
      assert.equal(headers[name], value, `${name} on ${target}`);
    }
  }
  assert.equal((await get('/style.css')).headers['content-type'], 'text/css; charset=utf-8');
  assert.equal((await get('/')).headers['content-type'], 'text/html; charset=utf-8');
});

test('the ETag follows the content, even for a rewrite within the same second', async () => {
  const file = path.join(site, 'style.css');
  const first = await get('/style.css');
  assert.match(first.headers.etag, /^"[\w-]+"$/);
  assert.equal(first.headers['last-modified'], undefined, 'no validator by time');

  for (const validator of [first.headers.etag, `W/${first.headers.etag}`, `"x", ${first.headers.etag}`, '*']) {
    const again = await get('/style.css', { headers: { 'If-None-Match': validator } });
    assert.deepEqual([again.status, again.body, again.headers.etag], [304, '', first.headers.etag], validator);
  }

  // Same size, same modification time: only the content tells them apart.
  const { atime, mtime } = statSync(file);
  writeFileSync(file, 'main {}\n');
  utimesSync(file, atime, mtime);
  const changed = await get('/style.css', { headers: { 'If-None-Match': first.headers.etag } });
  assert.equal(changed.status, 200);
  assert.equal(changed.body, 'main {}\n');
  assert.notEqual(changed.headers.etag, first.headers.etag);
  writeFileSync(file, 'body {}\n');
});

test('a file that cannot be read gives 500; one that vanishes while served gives 404 or all of '
  + 'it', async () => {
  const locked = path.join(site, 'locked.js');
  writeFileSync(locked, 'x\n');
  chmodSync(locked, 0o000);
  const unreadable = await get('/locked.js');
  assert.equal(unreadable.status, 500);
  assert.doesNotMatch(unreadable.body, /EACCES|locked|\//, 'no detail of the file system');
  await assertServing();

  // A rebuild while serving: the file is replaced (written beside it, then renamed over it) and
  // removed, over and over, under requests that race it.
  const content = 'v'.repeat(200000);
  const churned = path.join(site, 'churn.js');
  let churning = true;
  const churn = (async () => {
    while (churning) {
      writeFileSync(`${churned}.new`, content);
      renameSync(`${churned}.new`, churned);
      await new Promise((resolve) => { setImmediate(resolve); });
      unlinkSync(churned);
      await new Promise((resolve) => { setImmediate(resolve); });
    }
  })();
  const statuses = new Set();
  try {
    for (let round = 0; round < 40; round += 1) {
      const answers = await Promise.all(Array.from({ length: 10 }, () => get('/churn.js')));
      for (const answer of answers) {
        statuses.add(answer.status);
        assert.ok(answer.status !== 200 || answer.body === content,
          `a file is served whole, not ${answer.body.length} of ${content.length} characters`);
      }
    }
  } finally {
    churning = false;
    await churn;
  }
  assert.deepEqual([...statuses].filter((s) => s !== 200 && s !== 404), []);
  await assertServing();
});

test('the README gives a static host the same headers as the page asks for', () => {
  const page = readFileSync(path.join(HERE, '..', 'site', 'index.html'), 'utf8');
  const headers = securityHeaders(page);
  const policy = headers.find(([name]) => name === 'Content-Security-Policy')[1];
  assert.match(policy, /frame-ancestors 'none'$/);
  assert.match(policy, /^default-src 'none';/);
  const readme = readFileSync(path.join(HERE, '..', '..', 'README.md'), 'utf8');
  const regenerate = 'regenerate with: node web/security-headers.mjs web/site/index.html';
  assert.ok(readme.includes(`\`\`\`nginx\n${nginxSnippet(headers)}\`\`\``), `nginx snippet; ${regenerate} nginx`);
  assert.ok(readme.includes(`\`\`\`text\n${headersFile(headers)}\`\`\``), `_headers file; ${regenerate} _headers`);
});
