// Serves the built site on 127.0.0.1 only, for development and for the browser tests.
// As a program: node web/serve.mjs <site folder> [port]   (port 0 picks a free one)
//
// No request can stop it: an address that cannot be decoded gets 400, a file that is missing,
// vanishes or cannot be read gets 404 or 500, and only regular files whose real path lies in
// the site folder are served, so a symbolic link cannot lead out of it. Validators are content
// hashes (ETag), so a rebuild within the same second is never answered 304. Every answer
// carries the page's security headers (security-headers.mjs).
import { createHash } from 'node:crypto';
import { constants } from 'node:fs';
import { open, readFile, realpath } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { securityHeaders } from './security-headers.mjs';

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
const PAGE = 'index.html';
const MISSING = new Set(['ENOENT', 'ENOTDIR', 'ELOOP', 'ENAMETOOLONG']);
// O_NONBLOCK: opening a named pipe must not wait for a writer; it is refused as no regular file.
const OPEN_FLAGS = constants.O_RDONLY | constants.O_NOFOLLOW | constants.O_NONBLOCK;

class HttpError extends Error {
  constructor(status, text, headers = {}) {
    super(text);
    this.status = status;
    this.headers = headers;
  }
}

// The decoded path of a request target, or a 400 for one that cannot be decoded.
function requestPath(target) {
  const encoded = target.split(/[?#]/, 1)[0];
  if (!encoded.startsWith('/')) {
    throw new HttpError(400, 'bad request\n');
  }
  let decoded;
  try {
    decoded = decodeURIComponent(encoded);
  } catch {
    throw new HttpError(400, 'bad request\n'); // a stray % or a broken UTF-8 sequence
  }
  if (decoded.includes('\0')) {
    throw new HttpError(400, 'bad request\n');
  }
  return decoded;
}

function inside(root, file) {
  return file === root || file.startsWith(root + path.sep);
}

// The bytes of the regular file at a decoded path, a folder's index.html for a folder.
async function readSiteFile(root, decoded, isIndex = false) {
  let handle;
  try {
    const real = await realpath(path.join(root, decoded));
    if (!inside(root, real)) {
      throw new HttpError(404, 'not found\n');
    }
    handle = await open(real, OPEN_FLAGS);
    const info = await handle.stat();
    if (info.isDirectory() && !isIndex) {
      if (!decoded.endsWith('/')) {
        // The page's relative addresses resolve against the folder only with its slash.
        const location = encodeURI(decoded).replace(/[?#]/g, encodeURIComponent);
        throw new HttpError(301, 'moved\n', { Location: `${location}/` });
      }
      await handle.close();
      handle = undefined;
      return readSiteFile(root, path.join(decoded, PAGE), true);
    }
    if (!info.isFile()) {
      throw new HttpError(404, 'not found\n');
    }
    // Read through the open handle: a file removed or replaced meanwhile is read whole or not at all.
    return { file: real, bytes: await handle.readFile() };
  } catch (error) {
    if (error instanceof HttpError) {
      throw error;
    }
    throw MISSING.has(error.code) ? new HttpError(404, 'not found\n') : new HttpError(500, 'cannot read\n');
  } finally {
    await handle?.close().catch(() => {});
  }
}

function entityTag(bytes) {
  return `"${createHash('sha256').update(bytes).digest('base64url').slice(0, 27)}"`;
}

// If-None-Match compares weakly: W/"x" matches "x"; * matches any file.
function matchesTag(header, tag) {
  if (!header) {
    return false;
  }
  return header.split(',').map((t) => t.trim().replace(/^W\//, '')).some((t) => t === '*' || t === tag);
}

// Resolves to { url, requestCount(), bodyBytes(), close() } once the server listens.
export async function startServer(root, port = 0) {
  const folder = await realpath(path.resolve(root));
  const pageFile = path.join(folder, PAGE);
  // The headers follow the site's page: read at start, and again whenever the page is served.
  let headers = securityHeaders(await readFile(pageFile, 'utf8').catch(() => ''));
  let requests = 0;
  let bodyBytes = 0;

  const answer = (response, status, extra, body) => {
    response.writeHead(status, { ...Object.fromEntries(headers), ...extra });
    response.end(body);
  };

  const handle = async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      throw new HttpError(405, 'method not allowed\n', { Allow: 'GET, HEAD' });
    }
    const { file, bytes } = await readSiteFile(folder, requestPath(request.url));
    if (file === pageFile) {
      headers = securityHeaders(bytes.toString('utf8'));
    }
    const tag = entityTag(bytes);
    const common = { ETag: tag, 'Cache-Control': 'no-cache' };
    if (matchesTag(request.headers['if-none-match'], tag)) {
      answer(response, 304, common);
      return;
    }
    const type = TYPES[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
    const withBody = request.method === 'GET';
    if (withBody) {
      bodyBytes += bytes.length;
    }
    answer(response, 200, { ...common, 'Content-Type': type, 'Content-Length': bytes.length },
      withBody ? bytes : undefined);
  };

  const server = createServer((request, response) => {
    requests += 1;
    handle(request, response).catch((error) => {
      const known = error instanceof HttpError;
      if (!known) {
        console.error(`serve.mjs: ${request.url}: ${error.stack ?? error}`);
      }
      const [status, text, extra] = known ? [error.status, error.message, error.headers]
        : [500, 'server error\n', {}];
      try {
        answer(response, status, { 'Content-Type': 'text/plain; charset=utf-8', ...extra },
          request.method === 'HEAD' ? undefined : text);
      } catch {
        response.destroy(); // headers already sent, or none that can be
      }
    });
  });
  // A client that sends garbage or hangs up mid-request must not take the server with it.
  server.on('clientError', (_, socket) => {
    if (socket.writable) {
      socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
    } else {
      socket.destroy();
    }
  });

  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requestCount: () => requests,
    bodyBytes: () => bodyBytes,
    close: () => new Promise((done) => {
      server.closeAllConnections?.();
      server.close(done);
    }),
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [root, port = '8000'] = process.argv.slice(2);
  const { url } = await startServer(root, Number(port));
  console.log(`Heartsum on the web: ${url}  (Ctrl+C stops it)`);
}
