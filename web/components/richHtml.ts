import { resolveMediaUrl } from '@/services/media';

const SCRIPT_BLOCK = /<script\b[^>]*>[\s\S]*?<\/script>/gi;
const QUOTED_EVENT_ATTRIBUTE = /\son\w+\s*=\s*(?:"[^"]*"|'[^']*')/gi;
const SCRIPT_LINK = /\b(href|src)\s*=\s*(["'])\s*javascript:[\s\S]*?\2/gi;
const ROOT_RELATIVE_LINK = /\b(href|src)\s*=\s*(["'])(\/[^"']*)\2/gi;

// Light clean-up of server HTML: drops script blocks and quoted handlers, neuters
// script links and points root-relative media at the API host. It is not a
// sanitiser on its own; RichContent sanitises its result before it reaches the page.
export function prepareRichHtml(html?: string | null): string {
  if (!html) return '';
  return html
    .replace(SCRIPT_BLOCK, '')
    .replace(QUOTED_EVENT_ATTRIBUTE, '')
    .replace(SCRIPT_LINK, (_match, name: string, quote: string) => `${name}=${quote}#${quote}`)
    .replace(
      ROOT_RELATIVE_LINK,
      (_match, name: string, quote: string, value: string) => `${name}=${quote}${resolveMediaUrl(value) ?? value}${quote}`,
    );
}
