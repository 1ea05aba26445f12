import { act, renderHook } from '@testing-library/react';
import axios from 'axios';

import { enroll, startCoursePayment, validateDiscountCode } from '@/services/courses';
import { getShellPaymentReturnUrl, isShellRuntime, openPaymentUrl } from '@/shell';
import { PURCHASE_TEXT, useCoursePurchase } from './useCoursePurchase';

const mockRouter = { push: jest.fn(), replace: jest.fn() };
let mockUser: object | null = { id: 1 };

jest.mock('expo-router', () => ({ useRouter: () => mockRouter }));
jest.mock('@/providers/AuthProvider', () => ({ useAuth: () => ({ user: mockUser }) }));
jest.mock('@/services/courses', () => ({
  enroll: jest.fn(),
  startCoursePayment: jest.fn(),
  validateDiscountCode: jest.fn(),
}));
jest.mock('@/shell', () => ({
  isShellRuntime: jest.fn(() => false),
  getShellPaymentReturnUrl: jest.fn(() => 'http://127.0.0.1:8787/payments/shell-return/?app_return_url=x'),
  openPaymentUrl: jest.fn(),
}));

const paid = { title: 'c', is_free: false, is_enrolled: false, price_toman: 1000 };
const start = startCoursePayment as jest.Mock;
const validate = validateDiscountCode as jest.Mock;

function mount(course = paid, paymentStatus?: string) {
  return renderHook((props: { status?: string }) =>
    useCoursePurchase({ course, courseId: 12, paymentStatus: props.status }),
  { initialProps: { status: paymentStatus } });
}

beforeEach(() => {
  jest.clearAllMocks();
  mockUser = { id: 1 };
  (isShellRuntime as jest.Mock).mockReturnValue(false);
});

it('sends nothing for a signed-out user and opens the sign-in screen', async () => {
  mockUser = null;
  const { result } = mount();
  await act(() => result.current.buy());
  expect(start).not.toHaveBeenCalled();
  expect(mockRouter.push).toHaveBeenCalledWith('/auth/sign-in');
  expect(result.current.message).toBe(PURCHASE_TEXT.signInFirst);
});

it('upper-cases, trims and then sends the code the server accepted', async () => {
  validate.mockResolvedValue({ code: 'SPRING', detail: 'ok', original_amount_toman: 10, final_amount_toman: 5 });
  start.mockResolvedValue({ checkout_url: 'http://127.0.0.1:8787/gateway/1/' });
  const { result } = mount();
  act(() => result.current.changeCode('  spring10 '));
  expect(result.current.code).toBe('  SPRING10 ');
  await act(() => result.current.applyCode());
  expect(validate).toHaveBeenCalledWith(12, 'SPRING10');
  expect(result.current.code).toBe('SPRING');
  await act(() => result.current.buy());
  expect(start).toHaveBeenCalledWith(12, 'quorvane://payment-result', 'SPRING');
  expect(openPaymentUrl).toHaveBeenCalledWith('http://127.0.0.1:8787/gateway/1/');

  // Editing drops the validation; the edited text goes out trimmed.
  act(() => result.current.changeCode(' other '));
  expect(result.current.validation).toBeNull();
  await act(() => result.current.buy());
  expect(start).toHaveBeenLastCalledWith(12, 'quorvane://payment-result', 'OTHER');
});

it('keeps a refused code in the field and words the error', async () => {
  validate.mockRejectedValue(
    new axios.AxiosError('bad', '400', undefined, undefined, {
      status: 400,
      data: { detail: 'کد نامعتبر' },
    } as never),
  );
  const { result } = mount();
  act(() => result.current.changeCode('x1'));
  await act(() => result.current.applyCode());
  expect(result.current.code).toBe('X1');
  expect(result.current.discountMessage).toBe('کد نامعتبر');
});

it.each([
  ['already paid wins over a full discount', { already_paid: true, fully_discounted: true }, PURCHASE_TEXT.alreadyPaid],
  ['no gateway address', { checkout_url: '' }, PURCHASE_TEXT.paymentFailedToStart],
  ['a gateway address that is not http(s)', { checkout_url: 'javascript:alert(1)' }, PURCHASE_TEXT.paymentFailedToStart],
])('%s', async (_name, reply, message) => {
  start.mockResolvedValue(reply);
  const { result } = mount();
  await act(() => result.current.buy());
  expect(result.current.message).toBe(message);
  expect(openPaymentUrl).not.toHaveBeenCalled();
  expect(mockRouter.replace).not.toHaveBeenCalled();
});

it('gives the host return address inside the host', async () => {
  (isShellRuntime as jest.Mock).mockReturnValue(true);
  start.mockResolvedValue({ checkout_url: 'https://gw.example/pay' });
  const { result } = mount();
  await act(() => result.current.buy());
  expect(getShellPaymentReturnUrl).toHaveBeenCalledWith();
  expect(start).toHaveBeenCalledWith(12, 'http://127.0.0.1:8787/payments/shell-return/?app_return_url=x', '');
});

it('takes no second press while an enrolment runs; its success is a message and nothing more', async () => {
  let finish: () => void = () => {};
  (enroll as jest.Mock).mockReturnValue(new Promise<void>((resolve) => (finish = resolve)));
  const { result } = mount({ ...paid, is_free: true });
  let first: Promise<void> = Promise.resolve();
  act(() => {
    first = result.current.buy();
  });
  expect(result.current.buying).toBe(true);
  await act(() => result.current.buy());
  expect(enroll).toHaveBeenCalledTimes(1);
  await act(async () => {
    finish();
    await first;
  });
  expect(result.current.message).toBe(PURCHASE_TEXT.enrolled);
  expect(result.current.buying).toBe(false);
});

it('replaces the route 500 ms after a full discount, unless the page went away', async () => {
  jest.useFakeTimers();
  try {
    start.mockResolvedValue({ fully_discounted: true });
    const first = mount();
    await act(() => first.result.current.buy());
    expect(first.result.current.message).toBe(PURCHASE_TEXT.fullyDiscounted);
    act(() => jest.advanceTimersByTime(500));
    expect(mockRouter.replace).toHaveBeenCalledWith({ pathname: '/course/[id]', params: { id: '12' } });

    mockRouter.replace.mockClear();
    const second = mount();
    await act(() => second.result.current.buy());
    second.unmount();
    act(() => jest.advanceTimersByTime(500));
    expect(mockRouter.replace).not.toHaveBeenCalled();
  } finally {
    jest.useRealTimers();
  }
});

it('shows the payment result for a non-empty status, also when it changes', () => {
  const { result, rerender } = mount(paid, '');
  expect(result.current.message).toBe('');
  rerender({ status: 'success' });
  expect(result.current.message).toBe(PURCHASE_TEXT.paymentSucceeded);
  rerender({ status: 'failed' });
  expect(result.current.message).toBe(PURCHASE_TEXT.paymentFailed);
});

type Deferred<T> = { promise: Promise<T>; resolve: (value: T) => void; reject: (error: unknown) => void };
function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((done, fail) => {
    resolve = done;
    reject = fail;
  });
  return { promise, resolve, reject };
}

// Editing the code while a check runs drops that check's reply, but the check still
// holds both buttons until it settles: no second check and no payment beside it.
it.each([
  ['answers', (check: Deferred<object>) => check.resolve({ code: 'OLD', detail: 'old ok', final_amount_toman: 1 })],
  ['fails', (check: Deferred<object>) => check.reject(new Error('down'))],
])('a check whose code was edited away still runs until it %s, then counts for nothing', async (_outcome, settle) => {
  const older = deferred<object>();
  validate.mockReturnValueOnce(older.promise).mockResolvedValueOnce({ code: 'NEW', detail: 'new ok' });
  const { result } = mount();
  act(() => result.current.changeCode('old'));
  let olderCheck: Promise<void> = Promise.resolve();
  act(() => {
    olderCheck = result.current.applyCode();
  });
  act(() => result.current.changeCode('new'));
  expect(result.current.validating).toBe(true);
  await act(() => result.current.applyCode());
  await act(() => result.current.buy());
  expect(validate).toHaveBeenCalledTimes(1);
  expect(start).not.toHaveBeenCalled();

  await act(async () => {
    settle(older);
    await olderCheck;
  });
  expect(result.current.validating).toBe(false);
  expect(result.current.code).toBe('NEW');
  expect(result.current.validation).toBeNull();
  expect(result.current.discountMessage).toBe('');

  await act(() => result.current.applyCode());
  expect(validate).toHaveBeenLastCalledWith(12, 'NEW');
  expect(result.current.validation?.code).toBe('NEW');
  expect(result.current.discountMessage).toBe('new ok');
});

it('takes an odd discount reply whole or not at all', async () => {
  validate.mockResolvedValue({ code: { x: 1 }, detail: ['not', 'text'] });
  const { result } = mount();
  act(() => result.current.changeCode('spring'));
  await act(() => result.current.applyCode());
  expect(result.current.code).toBe('SPRING');
  expect(result.current.discountMessage).toBe('');
  expect(result.current.validation).toMatchObject({ code: 'SPRING', detail: '' });
});

it('follows no payment reply that arrives after the page went away', async () => {
  const reply = deferred<object>();
  start.mockReturnValue(reply.promise);
  const errors = jest.spyOn(console, 'error').mockImplementation(() => undefined);
  jest.useFakeTimers();
  const { result, unmount } = mount();
  let buying: Promise<void> = Promise.resolve();
  act(() => {
    buying = result.current.buy();
  });
  unmount();
  await act(async () => {
    reply.resolve({ fully_discounted: true });
    await buying;
  });
  jest.advanceTimersByTime(1000);
  jest.useRealTimers();
  expect(mockRouter.replace).not.toHaveBeenCalled();
  expect(openPaymentUrl).not.toHaveBeenCalled();
  expect(errors).not.toHaveBeenCalled();
  errors.mockRestore();
});
