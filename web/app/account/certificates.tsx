import { PersianOnly } from '@/components/PersianOnly';
import { CertificatesScreen } from '@/screens/learning/CertificatesScreen';

export default function CertificatesScreenRoute() {
  return (
    <PersianOnly>
      <CertificatesScreen />
    </PersianOnly>
  );
}
