import * as Linking from 'expo-linking';
import { router, useRootNavigationState } from 'expo-router';
import { useEffect } from 'react';

import { isShellRuntime } from '@/shell';
import { parsePaymentReturn } from '@/shell/paymentReturn';
import { expectArrival } from './a11y/arrivalFocus';

// Read as the script starts, before the router rewrites the address bar.
const STARTUP_ADDRESS = typeof window !== 'undefined' ? window.location.href : '';

function handleAddress(address: string | null | undefined): void {
  const result = parsePaymentReturn(address, isShellRuntime());
  if (!result) return;
  if (result.kind === 'host' && typeof window !== 'undefined') {
    // Drop the query so a reload does not replay the return.
    window.history.replaceState(window.history.state, '', window.location.pathname);
  }
  if (!result.route) return;
  // The window comes back from the gateway as a fresh page: its result screen takes the focus.
  expectArrival();
  router.replace(result.route);
}

// Turns a payment gateway's way back into the course page or the checkout.
export function PaymentReturnHandler() {
  const navigationKey = useRootNavigationState()?.key;
  const ready = Boolean(navigationKey);

  useEffect(() => {
    if (!ready) return;
    if (isShellRuntime() && typeof window !== 'undefined') handleAddress(window.location.href);
    handleAddress(STARTUP_ADDRESS);
    const subscription = Linking.addEventListener('url', (event) => handleAddress(event.url));
    return () => subscription.remove();
  }, [ready]);

  return null;
}
