import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useServer } from './helpers.js';

const server = useServer();

const shellReturn = (appReturn = 'http://app.localhost/') =>
  `${server.base}/payments/shell-return/?app_return_url=${encodeURIComponent(appReturn)}`;

async function startPayment(token, courseId, body) {
  return server.call('POST', `/api/courses/${courseId}/payment/start/`, { token, body });
}

// The return page hands the browser on to the app's address through its return link.
async function returnTarget(url) {
  const back = await fetch(url, { redirect: 'manual' });
  assert.equal(back.status, 200);
  const href = /id="return-link" class="button" href="([^"]*)"/.exec(await back.text())?.[1];
  assert.ok(href, 'the return page names the app address');
  return href.replace(/&amp;/g, '&');
}

// Presses a gateway button and follows the redirects by hand up to the app's address.
async function finishAtGateway(checkoutUrl, result) {
  const page = await server.call('GET', checkoutUrl);
  assert.match(page.data, /id="pay"/);
  assert.match(page.data, /id="cancel"/);
  const posted = await fetch(checkoutUrl, {
    method: 'POST',
    headers: { 'content-type': 'application/x-www-form-urlencoded' },
    body: `result=${result}`,
    redirect: 'manual',
  });
  return posted;
}

test('a paid course bought through the gateway comes back to the app enrolled', async () => {
  const { access } = await server.signIn();
  const started = await startPayment(access, 5, { return_url: shellReturn() });
  assert.equal(started.status, 200);
  assert.equal(started.data.already_paid, false);
  assert.equal(started.data.fully_discounted, false);
  assert.match(started.data.checkout_url, /\/gateway\/pay\/[0-9a-f]+\/$/);

  const posted = await finishAtGateway(started.data.checkout_url, 'success');
  assert.equal(posted.status, 303);
  const app = new URL(await returnTarget(posted.headers.get('location')));
  assert.equal(app.origin, 'http://app.localhost');
  assert.equal(app.searchParams.get('qv_course_id'), '5');
  assert.equal(app.searchParams.get('payment_status'), 'success');

  const course = await server.call('GET', '/api/courses/5/', { token: access });
  assert.equal(course.data.is_enrolled, true);
  const again = await startPayment(access, 5, { return_url: shellReturn() });
  assert.equal(again.data.already_paid, true);
});

test('a cancelled payment returns "failed" and leaves the course locked', async () => {
  const { access } = await server.signIn();
  const started = await startPayment(access, 5, { return_url: shellReturn('app://localhost/') });
  const posted = await finishAtGateway(started.data.checkout_url, 'failed');
  assert.equal(
    await returnTarget(posted.headers.get('location')),
    'app://localhost/?qv_course_id=5&payment_status=failed',
  );
  assert.equal((await server.call('GET', '/api/courses/5/', { token: access })).data.is_enrolled, false);
});

test('the return page does not trust a success written into its query', async () => {
  const { access } = await server.signIn();
  const started = await startPayment(access, 5, { return_url: shellReturn() });
  const posted = await finishAtGateway(started.data.checkout_url, 'failed');
  const forged = posted.headers.get('location').replace('payment_status=failed', 'payment_status=success');
  assert.equal(new URL(await returnTarget(forged)).searchParams.get('payment_status'), 'failed');
});

test('outside the host the gateway ends on a result page', async () => {
  const { access } = await server.signIn();
  const started = await startPayment(access, 8, { return_url: 'quorvane://payment-result' });
  const posted = await finishAtGateway(started.data.checkout_url, 'success');
  assert.equal(posted.status, 200);
  const html = await posted.text();
  assert.match(html, /data-payment-status="success"/);
  assert.match(html, /quorvane:\/\/payment-result\?course_id=8&amp;status=success/);
});

test('return addresses that lead off the app are refused', async () => {
  const { access } = await server.signIn();
  const refused = [
    'https://evil.example/payments/shell-return/',
    `${server.base}/payments/elsewhere/`,
    shellReturn('https://evil.example/'),
    shellReturn('http://127.0.0.1.evil.example/'),
    'javascript:alert(1)',
    '',
  ];
  for (const returnUrl of refused) {
    const { status, data } = await startPayment(access, 5, { return_url: returnUrl });
    assert.equal(status, 400, returnUrl);
    assert.ok(data.return_url, returnUrl);
  }
  const page = await fetch(
    `${server.base}/payments/shell-return/?app_return_url=${encodeURIComponent('https://evil.example/')}&course_id=5`,
    { redirect: 'manual' },
  );
  assert.equal(page.status, 400);
});

test('discount codes: case, aliases, scope and a full discount that enrols at once', async () => {
  const cases = [
    [' off20 ', 1, 200, { code: 'OFF20', original_amount_toman: 3900000, final_amount_toman: 3120000 }],
    ['NOROOZ', 5, 200, { code: 'NOROOZ1405', original_amount_toman: 1200000, final_amount_toman: 840000 }],
    ['ECU50', 5, 400, {}],
    ['OLD10', 1, 400, {}],
    ['NOPE', 1, 400, {}],
    ['OFF20', 3, 400, {}],
  ];
  for (const [code, courseId, status, expected] of cases) {
    const reply = await server.call('POST', `/api/courses/${courseId}/discount/validate/`, {
      body: { discount_code: code },
    });
    assert.equal(reply.status, status, code);
    for (const [key, value] of Object.entries(expected)) assert.equal(reply.data[key], value, `${code} ${key}`);
    assert.ok(reply.data.detail, `${code} carries a message for the user`);
  }

  const { access } = await server.signIn();
  const full = await startPayment(access, 8, { return_url: 'quorvane://payment-result', discount_code: 'free100' });
  assert.deepEqual(
    [full.data.already_paid, full.data.fully_discounted, full.data.checkout_url],
    [false, true, null],
  );
  assert.equal((await server.call('GET', '/api/courses/8/', { token: access })).data.is_enrolled, true);
});

test('free courses enrol directly; paid ones and anonymous callers cannot', async () => {
  const { access } = await server.signIn();
  assert.equal((await server.call('POST', '/api/courses/3/enroll/')).status, 401);
  assert.equal((await server.call('POST', '/api/courses/5/enroll/', { token: access })).status, 400);
  assert.equal((await server.call('POST', '/api/courses/3/enroll/', { token: access })).status, 201);
  assert.equal((await server.call('POST', '/api/courses/3/enroll/', { token: access })).status, 200);
  const mine = await server.call('GET', '/api/courses/mine/', { token: access });
  assert.deepEqual(mine.data.results.map((c) => c.id).sort((a, b) => a - b), [3, 4, 6]);
  assert.equal((await startPayment(access, 7, { return_url: 'quorvane://payment-result' })).status, 400);
});
