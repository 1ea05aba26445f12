import { useRouter } from 'expo-router';
import { useCallback, useEffect, useRef, useState } from 'react';

import { useAuth } from '@/providers/AuthProvider';
import { apiError } from '@/services/api';
import {
  enroll,
  startCoursePayment,
  validateDiscountCode,
  type CourseDetail,
  type DiscountValidation,
} from '@/services/courses';
import { getShellPaymentReturnUrl, isShellRuntime, openPaymentUrl } from '@/shell';
import { PAYMENT_RESULT_URL } from '@/shell/paymentReturn';

export const PURCHASE_TEXT = {
  signInFirst:
    'برای ثبتنام و خرید دوره، ابتدا وارد حساب کاربری شوید؛ اگر حساب ندارید از همان صفحه ثبتنام کنید.',
  enrolled: 'ثبتنام با موفقیت انجام شد.',
  alreadyPaid: 'این دوره قبلاً برای شما فعال شده است.',
  fullyDiscounted: 'کد تخفیف اعمال شد و دوره با مبلغ صفر برای شما فعال شد.',
  paymentFailedToStart: 'شروع فرایند پرداخت انجام نشد. لطفاً دوباره تلاش کنید.',
  invalidCode: 'کد تخفیف معتبر نیست.',
  paymentSucceeded: 'پرداخت با موفقیت انجام شد و دوره فعال شد.',
  paymentFailed: 'پرداخت ناموفق بود و دوره فعال نشد.',
} as const;

export const PAYMENT_URL_MISSING = 'PAYMENT_URL_MISSING';
const FULL_DISCOUNT_REPLACE_DELAY_MS = 500;

// Only a web address may be navigated to; anything else counts as no address at all.
export function isGatewayUrl(value: unknown): value is string {
  if (typeof value !== 'string' || !value.trim()) return false;
  try {
    const { protocol } = new URL(value.trim());
    return protocol === 'http:' || protocol === 'https:';
  } catch {
    return false;
  }
}

export function paymentStatusMessage(status: string | null | undefined): string | null {
  if (!status) return null;
  return status === 'success' ? PURCHASE_TEXT.paymentSucceeded : PURCHASE_TEXT.paymentFailed;
}

export function buyButtonLabel(course: Pick<CourseDetail, 'is_enrolled' | 'is_free'>): string {
  if (course.is_enrolled) return 'دوره فعال است';
  if (course.is_free) return 'ثبتنام رایگان';
  return 'پرداخت و خرید دوره';
}

interface Options {
  course: CourseDetail;
  courseId: number;
  paymentStatus?: string;
}

export function useCoursePurchase({ course, courseId, paymentStatus }: Options) {
  const router = useRouter();
  const { user } = useAuth();
  const [message, setMessage] = useState('');
  const [code, setCode] = useState('');
  const [validation, setValidation] = useState<DiscountValidation | null>(null);
  const [validating, setValidating] = useState(false);
  const [discountMessage, setDiscountMessage] = useState('');
  const [buying, setBuying] = useState(false);
  const validatingRef = useRef(false);
  const buyingRef = useRef(false);
  const replaceTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const mounted = useRef(true);
  // The code in the field right now, and a ticket per discount check: a reply
  // applies only while both still match what was sent.
  const codeRef = useRef('');
  const checkTicket = useRef(0);

  useEffect(() => {
    const text = paymentStatusMessage(paymentStatus);
    if (text) setMessage(text);
  }, [paymentStatus]);

  // A page that went away must not replace whatever route came after it, nor
  // take a late reply into its state.
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
      if (replaceTimer.current) clearTimeout(replaceTimer.current);
    };
  }, []);

  const setCodeText = useCallback((text: string) => {
    codeRef.current = text;
    setCode(text);
  }, []);

  const changeCode = useCallback(
    (text: string) => {
      setCodeText(text.toUpperCase());
      setValidation(null);
      setDiscountMessage('');
      // The running check's reply no longer matters, but the check itself stays running:
      // both buttons wait for it, so a payment never starts beside it.
      checkTicket.current += 1;
    },
    [setCodeText],
  );

  const applyCode = useCallback(async () => {
    const trimmed = code.trim().toUpperCase();
    if (!trimmed || validatingRef.current) return;
    checkTicket.current += 1;
    const ticket = checkTicket.current;
    const stillCurrent = () =>
      mounted.current && ticket === checkTicket.current && codeRef.current.trim().toUpperCase() === trimmed;
    validatingRef.current = true;
    setValidating(true);
    setDiscountMessage('');
    try {
      const reply = await validateDiscountCode(courseId, trimmed);
      if (!stillCurrent()) return;
      // Read the whole reply before changing anything, so an odd reply never
      // leaves half of it applied. A reply without a code keeps what was checked.
      const accepted = typeof reply?.code === 'string' && reply.code ? reply.code : trimmed;
      const detail = typeof reply?.detail === 'string' ? reply.detail : '';
      setCodeText(accepted);
      setValidation({ ...reply, code: accepted, detail });
      setDiscountMessage(detail);
    } catch (error) {
      if (!stillCurrent()) return;
      setValidation(null);
      setDiscountMessage(apiError(error, PURCHASE_TEXT.invalidCode));
    } finally {
      // Only one check runs at a time, so whatever settles here is the running one.
      validatingRef.current = false;
      if (mounted.current) setValidating(false);
    }
  }, [code, courseId, setCodeText]);

  const buy = useCallback(async () => {
    if (buyingRef.current || validatingRef.current) return;
    setMessage('');
    if (!user) {
      setMessage(PURCHASE_TEXT.signInFirst);
      router.push('/auth/sign-in');
      return;
    }
    buyingRef.current = true;
    setBuying(true);
    try {
      if (course.is_free) {
        await enroll(courseId);
        if (!mounted.current) return;
        // Only the message: the button follows the record, which is not fetched again here.
        setMessage(PURCHASE_TEXT.enrolled);
        return;
      }
      const returnUrl = isShellRuntime() ? getShellPaymentReturnUrl() : PAYMENT_RESULT_URL;
      const discountCode = validation ? validation.code : code.trim();
      const reply = await startCoursePayment(courseId, returnUrl, discountCode);
      // The user left the page meanwhile: nothing of this reply is shown or followed.
      if (!mounted.current) return;
      if (reply?.already_paid === true) {
        setMessage(PURCHASE_TEXT.alreadyPaid);
        return;
      }
      if (reply?.fully_discounted === true) {
        setMessage(PURCHASE_TEXT.fullyDiscounted);
        replaceTimer.current = setTimeout(() => {
          replaceTimer.current = null;
          router.replace({ pathname: '/course/[id]', params: { id: String(courseId) } });
        }, FULL_DISCOUNT_REPLACE_DELAY_MS);
        return;
      }
      if (!isGatewayUrl(reply?.checkout_url)) throw new Error(PAYMENT_URL_MISSING);
      await openPaymentUrl(reply.checkout_url.trim());
    } catch (error) {
      if (mounted.current) setMessage(apiError(error, PURCHASE_TEXT.paymentFailedToStart));
    } finally {
      buyingRef.current = false;
      if (mounted.current) setBuying(false);
    }
  }, [code, course.is_free, courseId, router, user, validation]);

  return {
    message,
    code,
    validation,
    validating,
    discountMessage,
    buying,
    changeCode,
    applyCode,
    buy,
  };
}

export type CoursePurchase = ReturnType<typeof useCoursePurchase>;
