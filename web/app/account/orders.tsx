import { PersianOnly } from '@/components/PersianOnly';
import { SignedInOnly } from '@/components/SignedInOnly';
import { PaymentHistoryScreen } from '@/screens/account/PaymentHistoryScreen';

export default function PaymentHistoryRoute() {
  return (
    <PersianOnly>
      <SignedInOnly>
        <PaymentHistoryScreen />
      </SignedInOnly>
    </PersianOnly>
  );
}
