// Placeholder until the certificate card lands.
import type { CertificateSummary } from '@/services/courseRecords';

export function CourseCertificateCard(_props: { certificate: CertificateSummary }) {
  return null;
}
