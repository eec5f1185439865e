// A small static server for the built site, on 127.0.0.1 only.
//   node web/serve_site.mjs SITE_DIR [PORT]     (PORT 0 or none: a free one)
// The tests start it from their own code with startServer().
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.wav': 'audio/wav',
  '.otf': 'font/otf',
  '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
};

// Every answer may be kept by the browser only if it asks again first.
const askAgain = () => ({ 'Cache-Control': 'no-cache' });

// overrides: a map from a path such as "/snd2.wav" to the bytes served in place of
// the file (null: answered 404), for tests. headers: the caching headers of a path's
// answer, for tests of how a host's caching meets the page's.
export function startServer(root, { port = 0, overrides = new Map(), headers = askAgain } = {}) {
  const base = normalize(root) + sep;
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(base, path.endsWith('/') ? `${path}index.html` : path));
    const send = (status, body, type) => {
      response.writeHead(status, { 'Content-Type': type, ...(status === 200 ? headers(path) : askAgain()) });
      response.end(body);
    };
    if (overrides.has(path)) {
      const body = overrides.get(path);
      if (body === null) send(404, 'not found', 'text/plain');
      else send(200, body, types[extname(path)] ?? 'application/octet-stream');
      return;
    }
    if (!file.startsWith(base)) {
      send(403, 'forbidden', 'text/plain');
      return;
    }
    try {
      send(200, await readFile(file), types[extname(file)] ?? 'application/octet-stream');
    } catch {
      send(404, 'not found', 'text/plain');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node serve_site.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  const { url } = await startServer(root, { port: Number(port ?? 0) });
  console.log(`Kevora is at ${url} (Ctrl+C stops it)`);
}
