import { useLocalSearchParams } from 'expo-router';

import { PersianOnly } from '@/components/PersianOnly';
import { SignedInOnly } from '@/components/SignedInOnly';
import { ShopOrderScreen } from '@/screens/account/ShopOrderScreen';

export default function ShopOrderRoute() {
  const { id } = useLocalSearchParams<{ id?: string | string[] }>();
  return (
    <PersianOnly>
      <SignedInOnly>
        <ShopOrderScreen id={Array.isArray(id) ? id[0] : id} />
      </SignedInOnly>
    </PersianOnly>
  );
}
