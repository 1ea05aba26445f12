import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function PaymentHistoryScreenRoute() {
  return <PlaceholderScreen name="PaymentHistoryScreen" />;
}
