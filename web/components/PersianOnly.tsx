import { Redirect } from 'expo-router';
import type { ReactNode } from 'react';
import { isUserIranian } from '@/theme/audience';

// Screens that read the signed-in state or the cart only exist for the Persian
// audience; everyone else is sent to the English section instead.
export function PersianOnly({ children }: { children: ReactNode }) {
  if (!isUserIranian()) return <Redirect href="/(foreign)" />;
  return <>{children}</>;
}
