// Serves the built site on 127.0.0.1 only, for development and for the browser tests.
// As a program: node web/serve.mjs <site folder> [port]   (port 0 picks a free one)
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.jpg': 'image/jpeg',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
};

async function fileFor(root, url) {
  const name = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  const file = path.join(root, path.normalize(name));
  if (file !== root && !file.startsWith(root + path.sep)) {
    return null;
  }
  const info = await stat(file).catch(() => null);
  if (info?.isDirectory()) {
    return fileFor(root, `${name.replace(/\/?$/, '/')}index.html`);
  }
  return info?.isFile() ? { file, info } : null;
}

// Resolves to { url, requestCount(), bodyBytes(), close() } once the server listens.
export function startServer(root, port = 0) {
  const folder = path.resolve(root);
  let requests = 0;
  let bodyBytes = 0;
  const server = createServer(async (request, response) => {
    requests += 1;
    const found = request.method === 'GET' || request.method === 'HEAD'
      ? await fileFor(folder, request.url) : null;
    if (!found) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const modified = new Date(found.info.mtime.toUTCString()); // whole seconds, as the header
    const since = Date.parse(request.headers['if-modified-since'] ?? '');
    if (since >= modified.getTime()) {
      response.writeHead(304, { 'Last-Modified': modified.toUTCString() }).end();
      return;
    }
    const type = TYPES[path.extname(found.file).toLowerCase()] ?? 'application/octet-stream';
    response.writeHead(200, {
      'Content-Type': type,
      'Content-Length': found.info.size,
      'Cache-Control': 'no-cache',
      'Last-Modified': modified.toUTCString(),
      'X-Content-Type-Options': 'nosniff',
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    bodyBytes += found.info.size;
    createReadStream(found.file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        requestCount: () => requests,
        bodyBytes: () => bodyBytes,
        close: () => new Promise((done) => {
          server.closeAllConnections?.();
          server.close(done);
        }),
      });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [root, port = '8000'] = process.argv.slice(2);
  const { url } = await startServer(root, Number(port));
  console.log(`Heartsum on the web: ${url}  (Ctrl+C stops it)`);
}
