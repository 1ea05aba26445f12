import { parsePaymentReturn } from '@/shell/paymentReturn';

describe('parsePaymentReturn', () => {
  it.each([
    ['an empty address', '', true, null],
    ['a browser page with a host key', 'http://127.0.0.1:8081/?qv_course_id=5', false, null],
    ['an unrelated host page', 'http://app.localhost/courses?x=1', true, null],
    [
      'a host return with draft and course',
      'http://app.localhost/?qv_course_id=5&qv_shop_draft_id=9&payment_status=success',
      true,
      { kind: 'host', route: { pathname: '/checkout', params: { draft_id: '9', payment_status: 'success' } } },
    ],
    [
      'a host course return with a failure',
      'http://app.localhost/?qv_course_id=5&payment_status=failed',
      true,
      { kind: 'host', route: { pathname: '/course/[id]', params: { id: '5', payment_status: 'failed' } } },
    ],
    [
      'a host course return without status',
      'http://app.localhost/?qv_course_id=5',
      true,
      { kind: 'host', route: { pathname: '/course/[id]', params: { id: '5', payment_status: '' } } },
    ],
    [
      'a scheme course return',
      'quorvane://payment-result?course_id=7&status=success',
      false,
      { kind: 'scheme', route: { pathname: '/course/[id]', params: { id: '7' } } },
    ],
    [
      'a scheme draft return reading status',
      'quorvane://payment-result?shop_draft_id=3&status=failed',
      false,
      { kind: 'scheme', route: { pathname: '/checkout', params: { draft_id: '3', payment_status: 'failed' } } },
    ],
    [
      'payment_status preferred over status',
      'quorvane://payment-result?shop_draft_id=3&status=x&payment_status=success',
      false,
      { kind: 'scheme', route: { pathname: '/checkout', params: { draft_id: '3', payment_status: 'success' } } },
    ],
    [
      'a value running into a fragment, left encoded',
      'http://app.localhost/?qv_course_id=5%2F1#top',
      true,
      { kind: 'host', route: { pathname: '/course/[id]', params: { id: '5%2F1#top', payment_status: '' } } },
    ],
    ['a return without course or draft', 'quorvane://payment-result?status=success', false, { kind: 'scheme', route: null }],
    ['a key not after a separator', 'http://app.localhost/?xqv_course_id=5', true, null],
    [
      'a key read where it first stands, even with an empty value',
      'http://app.localhost/?qv_shop_draft_id=&qv_course_id=&qv_course_id=6&payment_status=&status=failed',
      true,
      { kind: 'host', route: null },
    ],
    ['an empty course id before a second one', 'http://app.localhost/?qv_course_id=&qv_course_id=7', true, { kind: 'host', route: null }],
    ['an empty scheme course id before a second one', 'quorvane://payment-result?course_id=&course_id=7', false, { kind: 'scheme', route: null }],
    [
      'an empty host key giving way to the plain key',
      'http://app.localhost/?qv_course_id=&course_id=7',
      true,
      { kind: 'host', route: { pathname: '/course/[id]', params: { id: '7', payment_status: '' } } },
    ],
    [
      'an empty first payment_status before a second one',
      'quorvane://payment-result?shop_draft_id=3&payment_status=&payment_status=success',
      false,
      { kind: 'scheme', route: { pathname: '/checkout', params: { draft_id: '3', payment_status: '' } } },
    ],
    [
      'a value running to the next "&" only',
      'quorvane://payment-result?course_id=7?x=1&status=failed',
      false,
      { kind: 'scheme', route: { pathname: '/course/[id]', params: { id: '7?x=1' } } },
    ],
    [
      'an empty payment_status falls back to status',
      'quorvane://payment-result?shop_draft_id=4&payment_status=&status=failed',
      false,
      { kind: 'scheme', route: { pathname: '/checkout', params: { draft_id: '4', payment_status: 'failed' } } },
    ],
    [
      'a key inside the path is no member',
      'quorvane://payment-result/course_id=8?status=success',
      false,
      { kind: 'scheme', route: null },
    ],
  ])('handles %s', (_name, address, insideShell, expected) => {
    expect(parsePaymentReturn(address, insideShell)).toEqual(expected);
  });
});
