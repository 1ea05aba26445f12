import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function ShopOrderScreenRoute() {
  return <PlaceholderScreen name="ShopOrderScreen" />;
}
