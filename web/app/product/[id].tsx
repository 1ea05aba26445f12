import { useLocalSearchParams } from 'expo-router';

import { PersianOnly } from '@/components/PersianOnly';
import { ProductScreen } from '@/screens/product/ProductScreen';

export default function ProductRoute() {
  const { id } = useLocalSearchParams<{ id?: string | string[] }>();
  return (
    <PersianOnly>
      <ProductScreen id={Array.isArray(id) ? id[0] : id} />
    </PersianOnly>
  );
}
