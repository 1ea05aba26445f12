// Builds small, valid PDF documents in memory: one numbered page after another, each
// with a heading and a few lines, so a viewer has something to draw on every page.

function pageContent(number, title) {
  const lines = [
    'BT /F1 28 Tf 72 720 Td (' + title + ') Tj ET',
    'BT /F1 20 Tf 72 680 Td (Page ' + number + ') Tj ET',
    '0.2 0.5 0.8 rg 72 600 450 40 re f',
    '0 0 0 rg',
  ];
  for (let i = 0; i < 12; i += 1) lines.push(`BT /F1 12 Tf 72 ${560 - i * 24} Td (Line ${i + 1} of page ${number}) Tj ET`);
  return lines.join('\n');
}

export function buildSamplePdf(pageCount, title = 'Quorvane handout') {
  const objects = [];
  const add = (body) => {
    objects.push(body);
    return objects.length;
  };
  const catalog = add(null);
  const pages = add(null);
  const font = add('<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>');
  const kids = [];
  for (let n = 1; n <= pageCount; n += 1) {
    const content = pageContent(n, title);
    const stream = add(`<< /Length ${Buffer.byteLength(content)} >>\nstream\n${content}\nendstream`);
    kids.push(
      add(
        `<< /Type /Page /Parent ${pages} 0 R /MediaBox [0 0 612 792] ` +
          `/Resources << /Font << /F1 ${font} 0 R >> >> /Contents ${stream} 0 R >>`,
      ),
    );
  }
  objects[catalog - 1] = `<< /Type /Catalog /Pages ${pages} 0 R >>`;
  objects[pages - 1] = `<< /Type /Pages /Kids [${kids.map((k) => `${k} 0 R`).join(' ')}] /Count ${kids.length} >>`;

  let out = '%PDF-1.4\n';
  const offsets = [];
  objects.forEach((body, index) => {
    offsets.push(Buffer.byteLength(out));
    out += `${index + 1} 0 obj\n${body}\nendobj\n`;
  });
  const xref = Buffer.byteLength(out);
  out += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  for (const offset of offsets) out += `${String(offset).padStart(10, '0')} 00000 n \n`;
  out += `trailer\n<< /Size ${objects.length + 1} /Root ${catalog} 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(out, 'latin1');
}
