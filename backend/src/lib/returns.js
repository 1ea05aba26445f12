import { isAppAddress, isLoopbackHttpUrl } from './origins.js';

export const SCHEME_RETURN = 'quorvane://payment-result';
export const SHELL_RETURN_PATH = '/payments/shell-return/';

// A payment's return address must be the app's own scheme address, or this server's
// return page whose app_return_url (if any) leads back into the app. Anything else
// would let a payment redirect the user to an arbitrary site.
export function checkReturnUrl(value, requestHost) {
  if (typeof value !== 'string' || value === '') return null;
  if (value === SCHEME_RETURN || value.startsWith(`${SCHEME_RETURN}?`)) return { kind: 'scheme', url: value };
  let url;
  try {
    url = new URL(value);
  } catch {
    return null;
  }
  const sameServer = url.host === requestHost || (isLoopbackHttpUrl(url) && url.port === portOf(requestHost));
  if (!isLoopbackHttpUrl(url) || !sameServer || url.pathname !== SHELL_RETURN_PATH) return null;
  const appReturn = url.searchParams.get('app_return_url');
  if (appReturn !== null && !isAppAddress(appReturn)) return null;
  return { kind: 'shell', url: value };
}

function portOf(host) {
  const match = /:(\d+)$/.exec(host ?? '');
  return match ? match[1] : '80';
}
