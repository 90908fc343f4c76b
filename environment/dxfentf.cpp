// dxfentf.cpp - template records read and written field by field.
#include "dxfentf.h"

#include <cstdlib>
#include <cstring>


// --- little-endian fields ---

void dxfe_pon16(unsigned char *p, int16_t v)
{
    // Going through the unsigned type makes the bytes of negative values well defined: -2 is
    // 0xFFFE and is stored as FE FF.
    uint16_t u = (uint16_t)v;
    p[0] = (unsigned char)(u & 0xFF);
    p[1] = (unsigned char)(u >> 8);
}

void dxfe_pon32(unsigned char *p, int32_t v)
{
    uint32_t u = (uint32_t)v;
    for (int i = 0; i < 4; i++) p[i] = (unsigned char)(u >> (8 * i));
}

void dxfe_pon_doble(unsigned char *p, double v)
{
    uint64_t u;
    // The bits are copied rather than the value converted, and then written low byte first, so the
    // field does not depend on the machine's byte order.
    memcpy(&u, &v, 8);
    for (int i = 0; i < 8; i++) p[i] = (unsigned char)(u >> (8 * i));
}

int16_t dxfe_toma16(const unsigned char *p) { return (int16_t)(uint16_t)(p[0] | (p[1] << 8)); }

int32_t dxfe_toma32(const unsigned char *p)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; i++) u |= (uint32_t)p[i] << (8 * i);
    return (int32_t)u;
}

double dxfe_toma_doble(const unsigned char *p)
{
    uint64_t u = 0;
    for (int i = 0; i < 8; i++) u |= (uint64_t)p[i] << (8 * i);
    double v;
    memcpy(&v, &u, 8);
    return v;
}

// --- records ---

void dxfe_inicia(dxfe_registro_t *r)
{
    // All zero is a valid empty record: with ptos NULL and capacidad 0, the first dxfe_reserva
    // allocates the array.
    memset(r, 0, sizeof *r);
}

void dxfe_libera(dxfe_registro_t *r)
{
    free(r->ptos);
    r->ptos = NULL;
    // Resetting the capacity with the pointer lets the record be filled again or released twice.
    r->capacidad = 0;
}

BOOL dxfe_reserva(dxfe_registro_t *r, int32_t n)
{
    if (n <= r->capacidad) return CIERTO;
    // Room starts at 16 points and doubles, so asking for 100 gives 128 and appending one point at
    // a time seldom reallocates.
    int32_t c = r->capacidad < 16 ? 16 : r->capacidad;
    while (c < n) c *= 2;
    double *p = (double *)realloc(r->ptos, (size_t)c * 2 * sizeof(double));
    // A failed realloc leaves the old array valid and still owned by the record.
    if (p == NULL) return FALSO;
    r->ptos = p;
    r->capacidad = c;
    return CIERTO;
}

int32_t dxfe_tamanyo(const dxfe_registro_t *r)
{
    // These sizes must match what dxfe_graba writes without a prefix, because the layer sort
    // places records by them; a text is 1 + 24 + 2 + 2 + 16 = 45 bytes plus its two strings.
    switch (r->tag) {
    case 'L': return 35;
    case 'C': case 'A': case 'E': return 51;
    case 'P': return 5 + 16 * r->n;
    case 'T': return 45 + (int32_t)strlen(r->texto) + (int32_t)strlen(r->estilo);
    case 'I': return 43 + (int32_t)strlen(r->texto);
    default: return 1;
    }
}

static BOOL lee(FILE *f, void *b, size_t n) { return fread(b, 1, n, f) == n; }

static BOOL lee_cadena(FILE *f, char *d, size_t largo)
{
    unsigned char b[2];
    if (!lee(f, b, 2)) return FALSO;
    int16_t n = dxfe_toma16(b);
    if (n < 0) return FALSO;
    // The rest of an overlong string is read and dropped so that the next field stays aligned: 350
    // characters into a 300-byte buffer keep 299 and skip 51.
    size_t guarda = (size_t)n < largo ? (size_t)n : largo - 1;
    if (!lee(f, d, guarda)) return FALSO;
    d[guarda] = '\0';
    for (size_t i = guarda; i < (size_t)n; i++)
        if (fgetc(f) == EOF) return FALSO;
    return CIERTO;
}

static BOOL lee_dobles(FILE *f, double *v, int n)
{
    // Room for 6 doubles, the largest n a caller asks for.
    unsigned char b[48];
    if (!lee(f, b, (size_t)n * 8)) return FALSO;
    for (int i = 0; i < n; i++) v[i] = dxfe_toma_doble(b + 8 * i);
    return CIERTO;
}

BOOL dxfe_lee(FILE *f, dxfe_registro_t *r, BOOL con_capa)
{
    int c = fgetc(f);
    r->tag = c == EOF ? 0 : (char)c;
    if (c == EOF) return FALSO;
    if (c == 'f' || c == 'F') return CIERTO;
    if (strchr("LCAEPTI", c) == NULL) return FALSO;
    unsigned char b[4];
    if (con_capa) {
        if (!lee(f, b, 2)) return FALSO;
        r->capa = dxfe_toma16(b);
    }
    switch (c) {
    case 'L':
        if (!lee_dobles(f, r->v, 4) || !lee(f, b, 2)) return FALSO;
        r->patron = dxfe_toma16(b);
        return CIERTO;
    case 'C': case 'A': case 'E':
        if (!lee_dobles(f, r->v, 6) || !lee(f, b, 2)) return FALSO;
        r->patron = dxfe_toma16(b);
        return CIERTO;
    case 'P': {
        if (!lee(f, b, 4)) return FALSO;
        r->n = dxfe_toma16(b);
        r->patron = dxfe_toma16(b + 2);
        // n sizes the array, so a negative count is refused before any room is asked for.
        if (r->n < 0 || !dxfe_reserva(r, r->n)) return FALSO;
        for (int32_t i = 0; i < r->n; i++)
            if (!lee_dobles(f, r->ptos + 2 * i, 2)) return FALSO;
        return CIERTO;
    }
    case 'T':
        // The five numbers of a text are split round its strings in the file: v[0] to v[2] come
        // before them, v[3] and v[4] after.
        if (!lee_dobles(f, r->v, 3) || !lee_cadena(f, r->texto, sizeof r->texto) ||
            !lee_cadena(f, r->estilo, sizeof r->estilo) || !lee_dobles(f, r->v + 3, 2))
            return FALSO;
        return CIERTO;
    default:   // 'I'
        return lee_cadena(f, r->texto, sizeof r->texto) && lee_dobles(f, r->v, 5);
    }
}

BOOL dxfe_graba(FILE *f, const dxfe_registro_t *r, BOOL con_capa)
{
    // Large enough for the longest text: 1 of tag, 2 of prefix, 24 + 16 of numbers, 2 + 299 and 2
    // + 89 of strings make 435 bytes.
    unsigned char b[700];
    size_t n = 0;
    b[n++] = (unsigned char)r->tag;
    if (r->tag == 'f' || r->tag == 'F') return fwrite(b, 1, 1, f) == 1;
    if (con_capa) { dxfe_pon16(b + n, r->capa); n += 2; }
    switch (r->tag) {
    case 'L':
        for (int i = 0; i < 4; i++, n += 8) dxfe_pon_doble(b + n, r->v[i]);
        dxfe_pon16(b + n, r->patron); n += 2;
        break;
    case 'C': case 'A': case 'E':
        for (int i = 0; i < 6; i++, n += 8) dxfe_pon_doble(b + n, r->v[i]);
        dxfe_pon16(b + n, r->patron); n += 2;
        break;
    case 'P':
        dxfe_pon16(b + n, (int16_t)r->n); n += 2;
        dxfe_pon16(b + n, r->patron); n += 2;
        // The points can outgrow the buffer, so the header goes out first and they follow one by
        // one.
        if (fwrite(b, 1, n, f) != n) return FALSO;
        for (int32_t i = 0; i < r->n; i++) {
            unsigned char p[16];
            dxfe_pon_doble(p, r->ptos[2 * i]);
            dxfe_pon_doble(p + 8, r->ptos[2 * i + 1]);
            if (fwrite(p, 1, 16, f) != 16) return FALSO;
        }
        return CIERTO;
    case 'T': {
        for (int i = 0; i < 3; i++, n += 8) dxfe_pon_doble(b + n, r->v[i]);
        int16_t lt = (int16_t)strlen(r->texto), le = (int16_t)strlen(r->estilo);
        dxfe_pon16(b + n, lt); n += 2;
        memcpy(b + n, r->texto, (size_t)lt); n += (size_t)lt;
        dxfe_pon16(b + n, le); n += 2;
        memcpy(b + n, r->estilo, (size_t)le); n += (size_t)le;
        for (int i = 3; i < 5; i++, n += 8) dxfe_pon_doble(b + n, r->v[i]);
        break;
    }
    case 'I': {
        int16_t l = (int16_t)strlen(r->texto);
        dxfe_pon16(b + n, l); n += 2;
        memcpy(b + n, r->texto, (size_t)l); n += (size_t)l;
        for (int i = 0; i < 5; i++, n += 8) dxfe_pon_doble(b + n, r->v[i]);
        break;
    }
    default: return FALSO;
    }
    return fwrite(b, 1, n, f) == n;
}
