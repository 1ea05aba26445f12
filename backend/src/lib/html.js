const ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };
export const escapeHtml = (value) => String(value ?? '').replace(/[&<>"']/g, (c) => ESCAPES[c]);

export function page(title, body) {
  return `<!doctype html>
<html lang="fa" dir="rtl">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escapeHtml(title)}</title>
<style>
body { font-family: sans-serif; background: #f4f6f8; color: #1b2430; margin: 0; padding: 32px 16px; }
main { max-width: 420px; margin: 0 auto; background: #fff; border-radius: 12px; padding: 24px; box-shadow: 0 2px 12px rgba(0,0,0,.08); }
h1 { font-size: 20px; margin-top: 0; }
.amount { font-size: 22px; font-weight: bold; margin: 16px 0; }
.actions { display: flex; gap: 12px; margin-top: 24px; }
button, .button { flex: 1; padding: 12px; border: 0; border-radius: 8px; font-size: 16px; cursor: pointer; text-align: center; text-decoration: none; }
#pay { background: #0f766e; color: #fff; }
#cancel { background: #e5e7eb; color: #1b2430; }
</style>
</head>
<body>
<main>
${body}
</main>
</body>
</html>`;
}
