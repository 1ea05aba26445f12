import { env } from '@/services/env';

type InvokeFn = (command: string, args?: Record<string, unknown>) => Promise<unknown>;

type ShellWindow = Window & {
  __SHELL_INTERNALS__?: { invoke?: InvokeFn };
  __SHELL__?: { core?: { invoke?: InvokeFn } };
};

const OUTSIDE_LINK_SCHEMES = ['http:', 'https:', 'mailto:', 'tel:'];
const PAYMENT_SCHEMES = ['http:', 'https:'];

function shellWindow(): ShellWindow | null {
  return typeof window === 'undefined' ? null : (window as ShellWindow);
}

const BRIDGE_FUNCTIONS = ['invoke', 'transformCallback'] as const;

// The desktop host defines its bridge object as a property of the page window itself.
// An element with that id or name only shows through the window's named properties
// (never an own property), and it carries none of the bridge's functions.
function hostBridge(page: ShellWindow): Record<string, unknown> | null {
  if (!Object.prototype.hasOwnProperty.call(page, '__SHELL_INTERNALS__')) return null;
  const bridge: unknown = page.__SHELL_INTERNALS__;
  if (typeof bridge !== 'object' || bridge === null) return null;
  if (typeof Node === 'function' && bridge instanceof Node) return null;
  return bridge as Record<string, unknown>;
}

// True inside the desktop host: the page carries the bridge object the host injects.
export function isShellRuntime(): boolean {
  const page = shellWindow();
  const bridge = page && hostBridge(page);
  return Boolean(bridge && BRIDGE_FUNCTIONS.some((name) => typeof bridge[name] === 'function'));
}

// True when the desktop host says its web view draws without a GPU: WebKit hides the GL
// renderer's name from pages, so only the host can tell. Read-only there; in a browser the
// value is absent, and anything but the host's own "software" counts as no.
export function shellDrawsInSoftware(): boolean {
  const page = shellWindow();
  if (!page || !isShellRuntime()) return false;
  if (!Object.prototype.hasOwnProperty.call(page, '__SHELL_DRAWING__')) return false;
  return (page as ShellWindow & { __SHELL_DRAWING__?: unknown }).__SHELL_DRAWING__ === 'software';
}

function pageAddress(): string | undefined {
  return shellWindow()?.location?.href;
}

// Only the schemes the caller needs are opened; anything else (javascript:,
// file:, custom schemes) is refused before it reaches the browser or the host.
function checkedUrl(url: string, allowed: string[]): URL {
  let parsed: URL;
  try {
    parsed = new URL(url, pageAddress());
  } catch {
    throw new Error(`UNSUPPORTED_URL ${url}`);
  }
  if (!allowed.includes(parsed.protocol)) throw new Error(`UNSUPPORTED_URL ${url}`);
  return parsed;
}

function shellInvoke(): InvokeFn | null {
  const page = shellWindow();
  const fromApi = page?.__SHELL__?.core?.invoke;
  if (typeof fromApi === 'function') return fromApi.bind(page?.__SHELL__?.core);
  const fromInternals = page?.__SHELL_INTERNALS__?.invoke;
  if (typeof fromInternals === 'function') return fromInternals.bind(page?.__SHELL_INTERNALS__);
  return null;
}

export async function openExternalUrl(url: string): Promise<void> {
  const target = checkedUrl(url, OUTSIDE_LINK_SCHEMES);
  if (isShellRuntime()) {
    const invoke = shellInvoke();
    if (!invoke) throw new Error('SHELL_OPENER_UNAVAILABLE');
    await invoke('plugin:opener|open_url', { url });
    return;
  }
  const page = shellWindow();
  if (!page) throw new Error('PAGE_UNAVAILABLE');
  if (target.protocol === 'tel:') {
    page.location.href = target.href;
    return;
  }
  page.open(target.href, '_blank', 'noopener');
}

export function getShellPaymentReturnUrl(members?: Record<string, string | number | boolean>): string {
  const url = new URL('/payments/shell-return/', env.apiUrl);
  if (isShellRuntime()) {
    const origin = shellWindow()?.location?.origin;
    if (origin && origin !== 'null') url.searchParams.set('app_return_url', `${origin}/`);
  }
  for (const [key, value] of Object.entries(members ?? {})) {
    url.searchParams.set(key, String(value));
  }
  return url.toString();
}

export async function openPaymentUrl(url: string): Promise<void> {
  const target = checkedUrl(url, PAYMENT_SCHEMES);
  if (isShellRuntime()) {
    // The application's page is left for the gateway; the host brings it back.
    shellWindow()?.location.assign(target.href);
    return;
  }
  await openExternalUrl(target.href);
}
