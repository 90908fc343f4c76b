// dxftablas.cpp - the line-type and layer tables of a DXF drawing (see dxftablas.h).
#define MODULO_FUENTE "dxftablas"
#include "dxftablas.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dxflee.h"
#include "veassert.h"

namespace {

// Keeps the line types and layers of one drawing and reduces each dash pattern to one of eight
// standard 16-bit masks. The two table readers walk entries with dxffpl_busca_par and
// dxffpl_siguiente_par, and dxffpl_tablas_por_defecto fills whichever table stayed empty. Line
// types must be read before layers, because a layer's type is looked up by name as it is read.
// Entities then refer to layers by position; entries are only appended, so positions hold until
// dxffpl_libera_tablas.
const uint16_t ESTANDAR[8] = {0xFFFF, 0xE4E4, 0xCCCC, 0x8888, 0xEEEE, 0xF29F, 0xF6F6, 0x0101};

std::vector<dxffpl_tipo_linea_t> s_tipos;
std::vector<dxffpl_capa_t> s_capas;
// s_primera decides whether dxffpl_indice_capa may add layers; s_demasiadas keeps the
// too-many-layers message to one until the tables are freed.
BOOL s_r13 = FALSO, s_primera = FALSO, s_demasiadas = FALSO;

// The name cut to DXFFPL_MAX_NOMBRE characters, as the tables keep it.
void copia_nombre(char *destino, const char *origen)
{
    const char *o = origen != NULL ? origen : "";
    // destino needs DXFFPL_MAX_NOMBRE + 1 bytes; a NULL name becomes the empty one.
    const size_t n = strnlen(o, DXFFPL_MAX_NOMBRE);
    memcpy(destino, o, n);
    destino[n] = '\0';
}

// The table's header after its name: its declared count (a hint).
void lee_cabecera(FILE *f)
{
    char v[DXFFPL_MAX_LINEA + 1];
    // Group 70 is consumed, whereas a 0 is left unread, so a header without group 70 does not lose
    // the first entry.
    int16_t c = 0;
    // R13: a handle first, then pairs up to group 70; no count: the entries follow
    while (dxffpl_siguiente_par(f, &c, v) && c != 70) {
    }
}

// The value of a pair of the entry as a real; 0 when it is not one (the reader said it).
double real_de(const char *v)
{
    char *fin = NULL;
    const double x = strtod(v, &fin);
    // A leading number is enough: "1.5x" gives 1.5.
    return fin != v ? x : 0.0;
}

}   // namespace

void dxffpl_pon_r13(BOOL r13) { s_r13 = r13; }
BOOL dxffpl_es_r13(void) { return s_r13; }
void dxffpl_pon_primera_vuelta(BOOL primera) { s_primera = primera; }

uint16_t dxffpl_mascara(const double *trazos, int32_t numTrazos, double longitud)
{
    // Without dashes or a positive length the line is solid; the negated comparison also catches a
    // NaN length.
    if (numTrazos <= 0 || trazos == NULL || !(longitud > 0)) return 0xFFFF;
    uint32_t mascara = 0;
    int32_t libres = 16;
    for (int32_t i = 0; i < numTrazos && libres > 0; i++) {
        const double g = trazos[i];
        if (g >= 0) {
            // Positive values are dashes and 0 is a dot, each at least one bit wide so that it
            // does not vanish. For dashes 0.5, -0.5 and length 1, the first takes 8 bits and gives
            // 0xFF00, and the gap uses up the other 8.
            int32_t l = g == 0 ? 1 : (int32_t)std::lround(g * 16 / longitud);
            if (l <= 0) l = 1;
            if (l > 16) l = 16;
            const uint32_t unos = (1u << l) - 1;
            mascara += l <= libres ? unos << (libres - l) : unos;
            libres -= l;
        } else {
            // A gap sets no bits, it only moves on; a very short one can round to nothing.
            libres -= (int32_t)std::lround(-g * 16 / longitud);
        }
    }
    return (uint16_t)(mascara & 0xFFFF);
}

BYTE dxffpl_tipo_estandar(uint16_t mascara)
{
    // 17 is more than the 16 bits that can differ, so the first comparison always sets a
    // candidate.
    int mejor = 17;
    BYTE tipo = 0;
    uint16_t m = mascara;
    // All 16 rotations are tried, since a pattern may start at another point of its cycle. 0x6666
    // becomes 0x3333, 0x9999 and then 0xCCCC, which is type 2. Without an exact match the fewest
    // differing bits win, and on a tie the first found.
    for (int r = 0; r < 16; r++) {
        for (BYTE t = 0; t < 8; t++) {
            if (m == ESTANDAR[t]) return t;
            const int d = __builtin_popcount((unsigned)(m ^ ESTANDAR[t]));
            if (d < mejor) {
                mejor = d;
                tipo = t;
            }
        }
        m = (uint16_t)((m >> 1) | ((m & 1u) << 15));
    }
    return tipo;
}

void dxffpl_lee_tipos_linea(FILE *f)
{
    lee_cabecera(f);
    char v[DXFFPL_MAX_LINEA + 1];
    // A found pair answers code 0 and a failure -1, so comparing with 0 also ends the loop on a
    // read error; ENDTAB ends it normally.
    while (dxffpl_error() == 0 && dxffpl_busca_par(f, "0;LTYPE;0;ENDTAB", v) == 0 && strcmp(v, "ENDTAB") != 0) {
        dxffpl_tipo_linea_t t = {};
        double longitud = 0;
        std::vector<double> trazos;
        int32_t numTrazos = 0;
        int16_t c = 0;
        while (dxffpl_siguiente_par(f, &c, v)) {
            switch (c) {
            case 2: copia_nombre(t.nombre, v); break;
            case 40: longitud = real_de(v); break;
            // A count outside 1 to 64 becomes 0, so no dash is kept and the type comes out solid.
            case 73: numTrazos = atoi(v) > 0 && atoi(v) <= 64 ? atoi(v) : 0; break;
            case 49:
                // Dashes count only after group 73 has given their number; any beyond it are
                // dropped.
                if ((int32_t)trazos.size() < numTrazos) trazos.push_back(real_de(v));
                break;
            default: break;   // 3, 5, 70, 72, 74 and any other: not used
            }
        }
        // Leaves before the push, so an entry cut short by an error never enters the table.
        if (dxffpl_error() != 0) return;
        t.tipo = dxffpl_tipo_estandar(dxffpl_mascara(trazos.data(), (int32_t)trazos.size(), longitud));
        // The pattern kept is the standard one, not the mask computed from the drawing.
        t.patron = ESTANDAR[t.tipo];
        s_tipos.push_back(t);
    }
}

void dxffpl_lee_capas(FILE *f)
{
    lee_cabecera(f);
    char v[DXFFPL_MAX_LINEA + 1];
    while (dxffpl_error() == 0 && dxffpl_busca_par(f, "0;LAYER;0;ENDTAB", v) == 0 && strcmp(v, "ENDTAB") != 0) {
        dxffpl_capa_t capa = {};
        capa.color = 7;
        BOOL conColor = FALSO;
        int16_t color = 7;
        int16_t c = 0;
        while (dxffpl_siguiente_par(f, &c, v)) {
            switch (c) {
            case 2: copia_nombre(capa.nombre, v); break;
            // A type name not in the table gives 0, the solid type.
            case 6: capa.tipoLinea = dxffpl_tipo_linea(v); break;
            case 62:
                color = (int16_t)atoi(v);
                conColor = CIERTO;
                break;
            default: break;   // 5, 70 and any other: not used
            }
        }
        if (dxffpl_error() != 0) return;
        if (s_capas.size() >= DXFFPL_MAX_CAPAS) {
            if (!s_demasiadas)
                aviso_interno("El dibujo %s tiene m\xA0s de %d capas: no se convierte", FALSO, dxffpl_nombre_fichero(),
                              DXFFPL_MAX_CAPAS);
            s_demasiadas = CIERTO;
            // The mark is set even when the message was already given, since it is what stops the
            // reading.
            dxffpl_marca_error(6);
            return;
        }
        // Normalised once the entry is complete, so that only the final colour is registered in
        // the colour table.
        capa.color = dxffpl_normaliza_color(conColor ? color : 7, FALSO, 0);
        s_capas.push_back(capa);
    }
}

// Makes sure position 0 exists in both tables, which dxffpl_indice_capa relies on when it answers
// 0 for an unknown layer.
void dxffpl_tablas_por_defecto(void)
{
    if (s_tipos.empty()) {
        dxffpl_tipo_linea_t t = {};
        copia_nombre(t.nombre, "0");
        t.patron = 0xFFFF;
        s_tipos.push_back(t);
    }
    if (s_capas.empty()) {
        dxffpl_capa_t c = {};
        copia_nombre(c.nombre, "0");
        c.color = dxffpl_normaliza_color(1, FALSO, 0);
        s_capas.push_back(c);
    }
}

int32_t dxffpl_indice_capa(const char *nombre)
{
    char buscado[DXFFPL_MAX_NOMBRE + 1];
    copia_nombre(buscado, nombre);
    for (size_t i = 0; i < s_capas.size(); i++)
        if (strcmp(s_capas[i].nombre, buscado) == 0) return (int32_t)i;
    // After the first pass the table must not grow any more, so an unknown name falls to the first
    // layer.
    if (!s_primera) return 0;
    if (s_capas.size() >= DXFFPL_MAX_CAPAS) {
        if (!s_demasiadas)
            aviso_interno("El dibujo %s tiene m\xA0s de %d capas: no se convierte", FALSO, dxffpl_nombre_fichero(),
                          DXFFPL_MAX_CAPAS);
        s_demasiadas = CIERTO;
        dxffpl_marca_error(6);
        // The caller has to check for -1 before using it as a position; it comes only in the first
        // pass.
        return -1;
    }
    dxffpl_capa_t c = {};
    copia_nombre(c.nombre, buscado);
    c.color = dxffpl_normaliza_color(1, FALSO, 0);
    s_capas.push_back(c);
    return (int32_t)s_capas.size() - 1;
}

BYTE dxffpl_tipo_linea(const char *nombre)
{
    char buscado[DXFFPL_MAX_NOMBRE + 1];
    // The name is cut as the stored ones were, so a long name still matches; names alike up to the
    // cut share the first entry.
    copia_nombre(buscado, nombre);
    for (const dxffpl_tipo_linea_t &t : s_tipos)
        if (strcmp(t.nombre, buscado) == 0) return t.tipo;
    return 0;
}

const dxffpl_tipo_linea_t *dxffpl_tipos_linea(uint32_t *numero)
{
    if (numero != NULL) *numero = (uint32_t)s_tipos.size();
    return s_tipos.empty() ? NULL : s_tipos.data();
}

// The pointer holds only until a layer is added or the tables are freed.
const dxffpl_capa_t *dxffpl_capas(uint32_t *numero)
{
    if (numero != NULL) *numero = (uint32_t)s_capas.size();
    return s_capas.empty() ? NULL : s_capas.data();
}

void dxffpl_libera_tablas(void)
{
    std::vector<dxffpl_tipo_linea_t>().swap(s_tipos);
    std::vector<dxffpl_capa_t>().swap(s_capas);
    // The R13 and first-pass flags are not reset here and carry over until set again.
    s_demasiadas = FALSO;
}
