import { useLocalSearchParams } from 'expo-router';

import { PersianOnly } from '@/components/PersianOnly';
import { CheckoutScreen } from '@/screens/checkout/CheckoutScreen';

type Param = string | string[] | undefined;
const first = (value: Param) => (Array.isArray(value) ? value[0] : value);

export default function CheckoutRoute() {
  const params = useLocalSearchParams<{ draft_id?: string; payment_status?: string; status?: string }>();
  return (
    <PersianOnly>
      <CheckoutScreen
        draftId={first(params.draft_id)}
        paymentStatus={first(params.payment_status) || first(params.status) || ''}
      />
    </PersianOnly>
  );
}
