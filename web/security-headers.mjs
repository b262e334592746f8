// The security headers the site asks of whatever serves it, read from the page itself: its
// <meta> Content-Security-Policy and referrer policy, plus what a <meta> tag cannot say
// (frame-ancestors, which browsers ignore there, and nosniff). The page stays the one source:
// serve.mjs sends these, and the README's snippets for a static host are checked against them.
//
// As a program: node web/security-headers.mjs <page> nginx|_headers
//   prints the nginx snippet or the _headers file for that page.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const NO_FRAMING = "frame-ancestors 'none'";
const DEFAULT_REFERRER = 'no-referrer';

const ENTITIES = { amp: '&', quot: '"', apos: "'", lt: '<', gt: '>', '#39': "'", '#34': '"' };

function decodeEntities(text) {
  return text.replace(/&(amp|quot|apos|lt|gt|#39|#34);/g, (_, name) => ENTITIES[name]);
}

// The attributes of every <meta> tag, names in lower case.
function metaTags(html) {
  const tags = [];
  for (const [tag] of html.matchAll(/<meta\b[^>]*>/gi)) {
    const attributes = {};
    for (const match of tag.matchAll(/([\w-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+))/g)) {
      attributes[match[1].toLowerCase()] = decodeEntities(match[2] ?? match[3] ?? match[4]);
    }
    tags.push(attributes);
  }
  return tags;
}

// [name, value] pairs, in a fixed order, for a page's HTML text.
export function securityHeaders(html) {
  const tags = metaTags(html);
  const find = (key, value) => tags.find((tag) => tag[key]?.toLowerCase() === value)?.content;
  const pagePolicy = (find('http-equiv', 'content-security-policy') ?? '').trim().replace(/;\s*$/, '');
  let policy = pagePolicy;
  if (policy === '') {
    policy = NO_FRAMING;
  } else if (!/(^|;)\s*frame-ancestors\b/i.test(policy)) {
    policy += `; ${NO_FRAMING}`;
  }
  return [
    ['Content-Security-Policy', policy],
    ['Referrer-Policy', find('name', 'referrer')?.trim() || DEFAULT_REFERRER],
    ['X-Content-Type-Options', 'nosniff'],
  ];
}

// For an nginx server or location block.
export function nginxSnippet(headers) {
  return headers.map(([name, value]) => `add_header ${name} "${value}" always;\n`).join('');
}

// The _headers file of static hosts that read one from the published folder.
export function headersFile(headers) {
  return `/*\n${headers.map(([name, value]) => `  ${name}: ${value}\n`).join('')}`;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [page, form] = process.argv.slice(2);
  const formats = { nginx: nginxSnippet, _headers: headersFile };
  if (!page || !formats[form]) {
    console.error('usage: node web/security-headers.mjs <page> nginx|_headers');
    process.exit(2);
  }
  process.stdout.write(formats[form](securityHeaders(readFileSync(page, 'utf8'))));
}
