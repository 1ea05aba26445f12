import { resolveMediaUrl } from '@/services/media';

const SCRIPT_OPEN = /<script\b/gi;
const SCRIPT_CLOSE = /<\/script>/gi;
const QUOTED_EVENT_ATTRIBUTE = /\son\w+\s*=\s*(?:"[^"]*"|'[^']*')/gi;
const SCRIPT_LINK = /\b(href|src)\s*=\s*(["'])\s*javascript:[\s\S]*?\2/gi;
const ROOT_RELATIVE_LINK = /\b(href|src)\s*=\s*(["'])(\/[^"']*)\2/gi;

// Drops every "<script ...>...</script>" block in one forward pass. An opening tag
// without a closing one stays, as does everything after it: once no "</script>" (or
// no ">") follows, none can follow a later opening either, so the scan stops there
// instead of searching to the end again for each of them.
export function removeScriptBlocks(html: string): string {
  let out = '';
  let copied = 0;
  SCRIPT_OPEN.lastIndex = 0;
  for (let open = SCRIPT_OPEN.exec(html); open; open = SCRIPT_OPEN.exec(html)) {
    const tagEnd = html.indexOf('>', open.index + open[0].length);
    if (tagEnd < 0) break;
    SCRIPT_CLOSE.lastIndex = tagEnd + 1;
    const close = SCRIPT_CLOSE.exec(html);
    if (!close) break;
    out += html.slice(copied, open.index);
    copied = close.index + close[0].length;
    SCRIPT_OPEN.lastIndex = copied;
  }
  return copied === 0 ? html : out + html.slice(copied);
}

// Light clean-up of server HTML: drops script blocks and quoted handlers, neuters
// script links and points root-relative media at the API host. It is not a
// sanitiser on its own; RichContent sanitises its result before it reaches the page.
export function prepareRichHtml(html?: string | null): string {
  if (!html) return '';
  return removeScriptBlocks(html)
    .replace(QUOTED_EVENT_ATTRIBUTE, '')
    .replace(SCRIPT_LINK, (_match, name: string, quote: string) => `${name}=${quote}#${quote}`)
    .replace(
      ROOT_RELATIVE_LINK,
      (_match, name: string, quote: string, value: string) => `${name}=${quote}${resolveMediaUrl(value) ?? value}${quote}`,
    );
}
