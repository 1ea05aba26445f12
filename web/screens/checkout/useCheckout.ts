import { useCallback, useEffect, useRef, useState } from 'react';

import { numericRouteId } from '@/components/routeId';
import { useAuth } from '@/providers/AuthProvider';
import { useCart } from '@/providers/CartProvider';
import { apiError } from '@/services/api';
import { getCheckout, getCheckoutDraft, startCheckoutPayment, submitCheckout } from '@/services/checkout';
import type { CheckoutDraft, CheckoutForm, CheckoutInfo } from '@/services/shopRecords';
import { isWebAddress } from '@/services/webAddress';
import { getShellPaymentReturnUrl, isShellRuntime, openPaymentUrl } from '@/shell';
import { PAYMENT_RESULT_URL } from '@/shell/paymentReturn';
import {
  CHECKOUT_TEXT,
  EMPTY_CHECKOUT_FORM,
  formWithDefaults,
  isFailedReturn,
} from './checkoutRules';

export const PAYMENT_URL_MISSING = 'PAYMENT_URL_MISSING';

const isDone = (draft: CheckoutDraft) => draft.is_ordered === true || draft.payment_status === 'paid';

export function useCheckout(draftIdParam: string | undefined, paymentStatus: string | undefined) {
  const { user } = useAuth();
  const { refresh: refreshCart } = useCart();
  const userId = user?.id;
  const [info, setInfo] = useState<CheckoutInfo | null>(null);
  const [form, setForm] = useState<CheckoutForm>(EMPTY_CHECKOUT_FORM);
  const [draft, setDraft] = useState<CheckoutDraft | null>(null);
  // One flag for the checkout load and the route's draft load: whichever settles first clears it.
  const [loading, setLoading] = useState(true);
  const [submitting, setSubmitting] = useState(false);
  const [paying, setPaying] = useState(false);
  const [notice, setNotice] = useState('');
  const [error, setError] = useState('');

  // Replies for an earlier user or an earlier route are dropped.
  const infoTicket = useRef(0);
  useEffect(() => {
    const ticket = ++infoTicket.current;
    // Another user starts from a clean form.
    setInfo(null);
    setDraft(null);
    setForm(EMPTY_CHECKOUT_FORM);
    setError('');
    setNotice('');
    if (userId === undefined) {
      setLoading(false);
      return;
    }
    setLoading(true);
    getCheckout().then(
      (reply) => {
        if (ticket !== infoTicket.current) return;
        setInfo(reply);
        setForm((current) => formWithDefaults(current, reply.defaults));
      },
      (failure) => ticket === infoTicket.current && setError(apiError(failure, CHECKOUT_TEXT.loadFailed)),
    ).finally(() => {
      if (ticket === infoTicket.current) setLoading(false);
    });
  }, [userId]);

  const draftTicket = useRef(0);
  const draftRunning = useRef(false);
  useEffect(() => {
    const ticket = ++draftTicket.current;
    // A superseded load settles here, so it cannot hold the flag for ever.
    const superseded = draftRunning.current;
    draftRunning.current = false;
    const id = numericRouteId(draftIdParam);
    if (userId === undefined || id === null) {
      if (superseded) setLoading(false);
      return;
    }
    draftRunning.current = true;
    setLoading(true);
    (async () => {
      try {
        const loaded = await getCheckoutDraft(id);
        if (ticket !== draftTicket.current) return;
        setDraft(loaded);
        // The emptied cart must reach the cart button before the result counts as shown.
        if (isDone(loaded)) await refreshCart();
        if (ticket !== draftTicket.current) return;
        if (isFailedReturn(paymentStatus)) setNotice(CHECKOUT_TEXT.paymentFailed);
      } catch (failure) {
        if (ticket === draftTicket.current) setError(apiError(failure, CHECKOUT_TEXT.draftFailed));
      } finally {
        if (ticket === draftTicket.current) {
          draftRunning.current = false;
          setLoading(false);
        }
      }
    })();
  }, [draftIdParam, paymentStatus, userId, refreshCart]);

  // Inside the host the gateway may finish while the window is away: look again on focus.
  const heldDraftId = draft?.id;
  useEffect(() => {
    if (heldDraftId === undefined || !isShellRuntime() || typeof window === 'undefined') return undefined;
    let live = true;
    const recheck = () => {
      getCheckoutDraft(heldDraftId).then(
        (loaded) => {
          if (!live) return;
          setDraft(loaded);
          if (isDone(loaded)) refreshCart().catch(() => undefined);
        },
        () => undefined,
      );
    };
    window.addEventListener('focus', recheck);
    return () => {
      live = false;
      window.removeEventListener('focus', recheck);
    };
  }, [heldDraftId, refreshCart]);

  const setField = useCallback((key: keyof CheckoutForm, value: string | number | null) => {
    setForm((current) => ({ ...current, [key]: value }));
  }, []);

  const submittingRef = useRef(false);
  const submit = useCallback(async () => {
    if (submittingRef.current) return;
    submittingRef.current = true;
    setError('');
    setSubmitting(true);
    try {
      setDraft(await submitCheckout(form));
    } catch (failure) {
      setError(apiError(failure, CHECKOUT_TEXT.submitFailed));
    } finally {
      submittingRef.current = false;
      setSubmitting(false);
    }
  }, [form]);

  const payingRef = useRef(false);
  const pay = useCallback(async () => {
    if (!draft || payingRef.current) return;
    payingRef.current = true;
    setError('');
    setNotice('');
    setPaying(true);
    try {
      const returnUrl = isShellRuntime() ? getShellPaymentReturnUrl({ shop_draft_id: draft.id }) : PAYMENT_RESULT_URL;
      const reply = await startCheckoutPayment(draft.id, returnUrl);
      if (!isWebAddress(reply.checkout_url)) throw new Error(PAYMENT_URL_MISSING);
      await openPaymentUrl(reply.checkout_url.trim());
    } catch (failure) {
      setError(apiError(failure, CHECKOUT_TEXT.paymentFailedToStart));
    } finally {
      payingRef.current = false;
      setPaying(false);
    }
  }, [draft]);

  return {
    signedIn: userId !== undefined,
    info,
    form,
    setField,
    draft,
    loading,
    submitting,
    paying,
    notice,
    error,
    submit,
    pay,
  };
}
