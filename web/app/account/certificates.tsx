import { CertificatesScreen } from '@/screens/learning/CertificatesScreen';

// The list reads neither the signed-in state nor the cart, so it opens for every audience.
export default function CertificatesScreenRoute() {
  return <CertificatesScreen />;
}
