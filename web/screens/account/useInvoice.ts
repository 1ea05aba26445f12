import { useCallback, useRef, useState } from 'react';

import type { DialogMessage } from '@/components/Dialogs';
import { apiError } from '@/services/api';
import { ORDER_TEXT } from './orderRules';

/** One invoice at a time per screen; a failure is told in a message box. */
export function useInvoice(open: (id: number) => Promise<void>) {
  const [runningId, setRunningId] = useState<number | null>(null);
  const [message, setMessage] = useState<DialogMessage | null>(null);
  const running = useRef(false);
  const press = useCallback(
    async (id: number) => {
      if (running.current) return;
      running.current = true;
      setRunningId(id);
      try {
        await open(id);
      } catch (error) {
        setMessage({ title: ORDER_TEXT.invoiceTitle, text: apiError(error, ORDER_TEXT.invoiceFailed) });
      } finally {
        running.current = false;
        setRunningId(null);
      }
    },
    [open],
  );
  return { runningId, press, message, closeMessage: () => setMessage(null) };
}
