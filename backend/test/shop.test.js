import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useServer } from './helpers.js';

const server = useServer();

test('the product list filters by text, category subtree and price, in pages', async () => {
  const all = await server.call('GET', '/api/shop/products/');
  assert.equal(all.data.count, 14);
  assert.equal(all.data.total_pages, 3);
  const tools = await server.call('GET', '/api/shop/products/?category=1');
  assert.deepEqual(tools.data.results.map((p) => p.id), [101, 102]);
  const priced = await server.call('GET', '/api/shop/products/?min_price=1000000&max_price=3000000');
  assert.deepEqual(priced.data.results.map((p) => p.id), [103, 104]);
  const named = await server.call('GET', '/api/shop/products/?q=autel');
  assert.deepEqual(named.data.results.map((p) => p.id), [101]);
});

test('variant resolution answers price, stock and picture of one combination', async () => {
  const resolve = (details) => server.call('POST', '/api/shop/products/102/variant/', { body: { details } });
  const black1m = await resolve([31, 21, 11]);
  assert.equal(black1m.data.available, true);
  assert.equal(black1m.data.quantity_limit, 4);
  assert.match(black1m.data.gallery_url, /cable-1m\.svg$/);
  const unmade = await resolve([13, 22, 31]);
  assert.equal(unmade.data.available, false);
  assert.equal(unmade.data.variant_id, null);
  const soldOut = await resolve([11, 22, 32]);
  assert.equal(soldOut.data.available, false);
  assert.equal(typeof soldOut.data.variant_id, 'number');
  assert.equal((await resolve([12, 21, 32])).data.quantity_limit, null);
});

test('a shop order: cart, checkout, gateway, order and signed invoice', async () => {
  const { access: token } = await server.signIn();
  const added = await server.call('POST', '/api/cart/items/', { token, body: { product_id: 101, detail_ids: [], quantity: 2 } });
  assert.equal(added.data.count, 2);
  assert.equal(added.data.payable_total_toman, 9_000_000 + 40_000);
  const over = await server.call('POST', '/api/cart/items/', { token, body: { product_id: 101, detail_ids: [], quantity: 2 } });
  assert.equal(over.status, 400);

  const info = await server.call('GET', '/api/checkout/', { token });
  assert.equal(info.data.defaults.postal_code, '1234567890');
  const form = { ...info.data.defaults, send_id: 1, description: '' };
  const draft = await server.call('POST', '/api/checkout/', { token, body: form });
  assert.equal(draft.data.payable_total_toman, 9_040_000 + 85_000);

  const returnUrl = `${server.base}/payments/shell-return/?app_return_url=${encodeURIComponent('app://localhost/')}&shop_draft_id=${draft.data.id}`;
  const started = await server.call('POST', `/api/checkout/${draft.data.id}/payment/start/`, { token, body: { return_url: returnUrl } });
  assert.equal(started.status, 200);
  const paid = await fetch(started.data.checkout_url, {
    method: 'POST',
    headers: { 'content-type': 'application/x-www-form-urlencoded' },
    body: 'result=success',
    redirect: 'manual',
  });
  assert.equal(paid.status, 303);
  const back = await fetch(paid.headers.get('location'));
  assert.match(await back.text(), new RegExp(`qv_shop_draft_id=${draft.data.id}&payment_status=success`));

  const after = await server.call('GET', `/api/checkout/${draft.data.id}/`, { token });
  assert.equal(after.data.is_ordered, true);
  assert.equal((await server.call('GET', '/api/cart/', { token })).data.count, 0);
  const orders = await server.call('GET', '/api/shop-orders/', { token });
  assert.equal(orders.data.results.length, 1);
  const orderId = orders.data.results[0].id;

  const link = await server.call('POST', `/api/shop-orders/${orderId}/invoice/`, { token });
  const pdf = await fetch(link.data.download_url);
  assert.equal(pdf.headers.get('content-type'), 'application/pdf');
  assert.match(Buffer.from(await pdf.arrayBuffer()).toString('latin1'), /^%PDF-1\.4/);
  const forged = await fetch(link.data.download_url.replace(/sig=[0-9a-f]+/, `sig=${'0'.repeat(64)}`));
  assert.equal(forged.status, 403);
  const other = await server.signIn('09123333333');
  assert.equal((await server.call('GET', `/api/shop-orders/${orderId}/`, { token: other.access })).status, 404);

  // With the bearer token, GET answers the PDF itself to the owner only.
  const own = await server.call('GET', `/api/shop-orders/${orderId}/invoice/`, { token, headers: { accept: 'application/pdf' } });
  assert.equal(own.status, 200);
  assert.equal(own.headers.get('content-type'), 'application/pdf');
  for (const [who, path, status] of [
    [other.access, `/api/shop-orders/${orderId}/invoice/`, 403],
    [token, `/api/shop-orders/${orderId + 100}/invoice/`, 404],
    [null, `/api/shop-orders/${orderId}/invoice/`, 401],
  ]) {
    assert.equal((await server.call('GET', path, { token: who })).status, status, `${path} as ${who === token ? 'owner' : 'another'}`);
  }
});
