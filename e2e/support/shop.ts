// Helpers for the shop, cart and checkout specs.
import { expect, type Page } from '@playwright/test';

import { API_ROOT, BACKEND_ORIGIN, getRequests, signInThroughApi, type LoggedRequest } from './backend';

export type ShopStatusMode = 'open' | 'closed' | 'missing' | 'failing';

export async function setShopStatus(mode: ShopStatusMode): Promise<void> {
  const response = await fetch(`${BACKEND_ORIGIN}/__test__/config`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ shopStatus: mode }),
  });
  if (!response.ok) throw new Error(`config answered ${response.status}`);
}

/** Calls the API as the given user (the seeded one by default). */
export async function asUser(phone?: string) {
  const tokens = await signInThroughApi(phone);
  const call = async <T>(method: string, path: string, body?: unknown): Promise<T> => {
    const response = await fetch(`${API_ROOT}${path}`, {
      method,
      headers: {
        Authorization: `Bearer ${tokens.access}`,
        ...(body === undefined ? {} : { 'content-type': 'application/json' }),
      },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    if (!response.ok) throw new Error(`${method} ${path} answered ${response.status}: ${await response.text()}`);
    return (await response.json()) as T;
  };
  return { tokens, call };
}

export async function productQueries(): Promise<string[]> {
  const log = await getRequests({ method: 'GET', path: '/api/shop/products/' });
  return log.map((entry: LoggedRequest) => entry.query);
}

/** The product list's queries once `count` have been sent, leaving room for one too many. */
export async function settledProductQueries(count: number): Promise<string[]> {
  await expect.poll(async () => (await productQueries()).length).toBeGreaterThanOrEqual(count);
  await new Promise((resolve) => setTimeout(resolve, 450));
  return productQueries();
}

export const cartButton = (page: Page) => page.getByRole('button', { name: /^سبد خرید/ });

/** A paid shop order of the given user, placed through the API and the sample gateway. */
export async function placePaidOrder(call: Awaited<ReturnType<typeof asUser>>['call'], productId = 101): Promise<number> {
  await call('POST', '/cart/items/', { product_id: productId, detail_ids: [], quantity: 1 });
  const info = await call<{ defaults: Record<string, unknown> }>('GET', '/checkout/');
  const draft = await call<{ id: number }>('POST', '/checkout/', { ...info.defaults, send_id: 1, description: '' });
  const start = await call<{ checkout_url: string }>('POST', `/checkout/${draft.id}/payment/start/`, {
    return_url: 'quorvane://payment-result',
  });
  const paid = await fetch(start.checkout_url, {
    method: 'POST',
    headers: { 'content-type': 'application/x-www-form-urlencoded' },
    body: 'result=success',
  });
  if (!paid.ok) throw new Error(`the gateway answered ${paid.status}`);
  return draft.id;
}
