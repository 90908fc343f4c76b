// lbarras.cpp - slab bars, packages and the group block of MA<nnn>.AG.
#include "lbarras.h"

#include <cstdarg>
#include <cstring>

#include "datmater.h"
#include "losamsg.h"
#include "losarcom.h"
#include "lsbytes.h"
#include "velkmsg.h"
#include "velkspy.h"

using namespace lsbytes;

#define LB_TAM_GRUPO 50u   // six doubles and the bar count
// Two i16 and four doubles, 4 + 32 bytes. Both sizes are those of the packed file, not of the
// structs in memory, which may hold padding and pointers.
#define LB_TAM_BARRA 36u

/* ---------------------------------------------------------------- the group block */

// Where the block starts: the last entry of the head's position table.
static BOOL posicion_bloque(const lc_fichero_ls_t *f, uint32_t *pos)
{
    // With 3 slabs the table has 7 positions in bytes 2 to 29 and the last one sits at 2 + 24 =
    // 26.
    cursor_t c{f, 0, CIERTO};
    const uint16_t n = cur_u16(&c);
    if (!c.ok) return FALSO;
    c.pos = 2u + 8u * n;
    if (!cur_cabe(&c, 1, 4, "tabla de posiciones de las agrupaciones")) return FALSO;
    *pos = cur_u32(&c);
    if (!c.ok) return FALSO;
    // The block can start neither inside the head just read nor at or past the end of the file.
    // The report points at the table entry itself, 4 bytes back.
    if (*pos < c.pos || *pos >= f->longitud) {
        lc_fichero_danyado(f, "posici\xA2n del bloque de agrupaciones", c.pos - 4);
        return FALSO;
    }
    return CIERTO;
}

static BOOL letra(cursor_t *c, char esperada, const char *que)
{
    uint8_t b = 0;
    if (!cur_bytes(c, &b, 1)) return FALSO;
    if ((char)b != esperada) {
        // Steps back over the byte read, so that the report gives the position of the wrong
        // letter.
        c->pos -= 1;
        cur_danyado(c, que);
        return FALSO;
    }
    return CIERTO;
}

BOOL lb_lee_agrupaciones(vs_agrupaciones_t ag[4], alins_a_armar_t *listas, const lc_fichero_ls_t *f)
{
    // Whatever the tables pointed to is dropped without being freed, so the caller must hand over
    // tables that own nothing. Emptying them first leaves them valid on every refusal.
    for (int w = 0; w < 4; w++) ag[w] = vs_agrupaciones_t{0, NULL};
    lista_alins_t *l[2] = {&listas->alinsHorz, &listas->alinsVert};
    // This refusal leaves the lists as they are. Past it they are known to be empty, so the
    // cleanup at the end can clear them without losing earlier groups.
    if (!l[0]->barrasAgrupUnificada.empty() || !l[1]->barrasAgrupUnificada.empty()) {
        lc_fichero_danyado(f, "grupos unificados ya le\xA1" "dos", 0);
        return FALSO;
    }
    uint32_t pos = 0;
    if (!posicion_bloque(f, &pos)) return FALSO;
    cursor_t c{f, pos, CIERTO};
    // A wrong letter is carried in bien and a failed read in the cursor's ok; the test before
    // returning looks at both.
    BOOL bien = letra(&c, 'A', "falta la 'A' del bloque de agrupaciones");
    for (int w = 0; bien && w < 4; w++) {
        const uint16_t n = cur_u16(&c);
        if (!cur_cabe(&c, n, LB_TAM_GRUPO, "cuenta de agrupaciones")) break;
        // An empty table keeps count 0 and a null list, the pairing the writer insists on.
        if (n == 0) continue;
        ag[w].lista = (vs_agrupacion_t *)mem_calloc(n, sizeof *ag[w].lista);
        // Set before the groups are read, so that a failure halfway lets lb_libera_agrupaciones
        // walk the whole list. Groups not reached yet depend on the zeroed allocation for their
        // null bar pointer.
        ag[w].num = n;
        for (uint16_t g = 0; c.ok && g < n; g++) {
            vs_agrupacion_t *a = &ag[w].lista[g];
            // The comma operator fixes the order of the reads, which must follow the file: x1, y1,
            // x2, y2 and then the two reaches.
            a->x1 = cur_f64(&c), a->y1 = cur_f64(&c), a->x2 = cur_f64(&c), a->y2 = cur_f64(&c);
            a->alcanceIzq = cur_f64(&c), a->alcanceDer = cur_f64(&c);
            const uint16_t nb = cur_u16(&c);
            if (!c.ok) break;
            if (nb > LB_MAX_BARRAS_AGRUP) {
                // Back over the u16 count, so that the report points at it.
                c.pos -= 2;
                cur_danyado(&c, "agrupaci\xA2n de m\xA0s de tres barras");
                break;
            }
            // The bytes for nb bars must be there before anything is allocated; 3 bars need 108.
            if (!cur_cabe(&c, nb, LB_TAM_BARRA, "barras de una agrupaci\xA2n")) break;
            if (nb == 0) continue;
            a->barras_en_agrup = (vs_barra_agrup_t *)mem_calloc(nb, sizeof *a->barras_en_agrup);
            a->numbarras_en_agrup = nb;
            for (uint16_t k = 0; k < nb; k++) {
                vs_barra_agrup_t *b = &a->barras_en_agrup[k];
                b->cada = (int16_t)cur_u16(&c), b->indfi = (int16_t)cur_u16(&c);
                b->longIzq = cur_f64(&c), b->patIzq = cur_f64(&c);
                b->longDer = cur_f64(&c), b->patDer = cur_f64(&c);
            }
        }
        bien = c.ok;
    }
    bien = bien && letra(&c, 'A', "falta la 'A' que cierra las agrupaciones");
    for (int d = 0; bien && d < 2; d++) {
        const char HoV = d == 0 ? 'H' : 'V';
        bien = letra(&c, HoV, "letra de direcci\xA2n de los grupos unificados");
        const uint16_t n = cur_u16(&c);
        bien = bien && cur_cabe(&c, n, 2, "cuenta de grupos unificados");
        for (uint16_t k = 0; bien && k < n; k++) l[d]->barrasAgrupUnificada.push_back((int16_t)cur_u16(&c));
        bien = bien && c.ok && letra(&c, HoV, "letra de direcci\xA2n de los grupos unificados");
    }
    if (!bien || !c.ok) {
        // Nothing partial is handed back: tables and lists end empty, as they came in.
        lb_libera_agrupaciones(ag);
        l[0]->barrasAgrupUnificada.clear();
        l[1]->barrasAgrupUnificada.clear();
        return FALSO;
    }
    return CIERTO;
}

namespace {
// Collects the block in memory byte by byte, low byte first whatever the machine: 300 goes out as
// 2C 01. A table refused halfway therefore leaves the file untouched.
struct salida_t {
    std::vector<uint8_t> b;
    void u8(uint8_t v) { b.push_back(v); }
    void u16(uint16_t v) { b.push_back((uint8_t)v), b.push_back((uint8_t)(v >> 8)); }
    void f64(double d)
    {
        uint64_t v;
        memcpy(&v, &d, 8);
        for (int i = 0; i < 8; i++) b.push_back((uint8_t)(v >> (8 * i)));
    }
};
}  // namespace

BOOL lb_graba_agrupaciones(const vs_agrupaciones_t ag[4], const alins_a_armar_t *listas, FILE *f)
{
    uint8_t h[4];
    // The stream must be open for reading and writing. C asks for a flush or a seek between
    // writing and reading on such a stream, and for a seek before writing again, which the final
    // fseek provides.
    if (fflush(f) != 0 || fseek(f, 0, SEEK_SET) != 0 || fread(h, 1, 2, f) != 2) return FALSO;
    const uint16_t n = u16(h);
    if (fseek(f, 2L + 8L * n, SEEK_SET) != 0 || fread(h, 1, 4, f) != 4) return FALSO;
    const uint32_t pos = u32(h);
    // The block may not overlap the head: for 3 slabs it starts at 30 or later.
    if (pos < 2u + 8u * n + 4u) return FALSO;
    salida_t o;
    o.u8('A');
    for (int w = 0; w < 4; w++) {
        // A count without a list, or a list without a count, is refused; the same holds for the
        // bars of each group below.
        if ((ag[w].num > 0) != (ag[w].lista != NULL)) return FALSO;
        o.u16(ag[w].num);
        for (uint16_t g = 0; g < ag[w].num; g++) {
            const vs_agrupacion_t &a = ag[w].lista[g];
            if (a.numbarras_en_agrup > LB_MAX_BARRAS_AGRUP || (a.numbarras_en_agrup > 0) != (a.barras_en_agrup != NULL))
                return FALSO;
            o.f64(a.x1), o.f64(a.y1), o.f64(a.x2), o.f64(a.y2), o.f64(a.alcanceIzq), o.f64(a.alcanceDer);
            o.u16(a.numbarras_en_agrup);
            for (uint16_t k = 0; k < a.numbarras_en_agrup; k++) {
                const vs_barra_agrup_t &b = a.barras_en_agrup[k];
                o.u16((uint16_t)b.cada), o.u16((uint16_t)b.indfi);
                o.f64(b.longIzq), o.f64(b.patIzq), o.f64(b.longDer), o.f64(b.patDer);
            }
        }
    }
    o.u8('A');
    const lista_alins_t *l[2] = {&listas->alinsHorz, &listas->alinsVert};
    for (int d = 0; d < 2; d++) {
        const char HoV = d == 0 ? 'H' : 'V';
        // The count is stored as a u16, so a longer list would be cut silently.
        if (l[d]->barrasAgrupUnificada.size() > 0xFFFFu) return FALSO;
        o.u8((uint8_t)HoV);
        o.u16((uint16_t)l[d]->barrasAgrupUnificada.size());
        for (int16_t v : l[d]->barrasAgrupUnificada) o.u16((uint16_t)v);
        o.u8((uint8_t)HoV);
    }
    // The only write, reached once everything has been checked. The file is not shortened: after a
    // smaller block old bytes may remain, which the reader passes over because it goes by the
    // counts.
    if (fseek(f, (long)pos, SEEK_SET) != 0 || fwrite(o.b.data(), 1, o.b.size(), f) != o.b.size()) return FALSO;
    return fflush(f) == 0;
}

void lb_libera_agrupaciones(vs_agrupaciones_t ag[4])
{
    for (int w = 0; w < 4; w++) {
        // The bar arrays go first, since their pointers live in the group list freed next.
        for (uint16_t g = 0; ag[w].lista != NULL && g < ag[w].num; g++) mem_free(ag[w].lista[g].barras_en_agrup);
        mem_free(ag[w].lista);
        ag[w] = vs_agrupaciones_t{0, NULL};
    }
}

/* ---------------------------------------------------------------- bars and packages */

void lb_inicia_barra(barra_losa_t *b, double abscLimIzq, double abscLimDer, double abscorg, double abscext)
{
    // Sets the geometry and the group marks only. Diameter, spacing, place in the package and the
    // calculated ends are left to the caller.
    b->abscLimIzq = abscLimIzq, b->abscLimDer = abscLimDer;
    b->abscorg = abscorg, b->abscext = abscext;
    b->patorg = b->patext = 0.0;
    b->xcorteI = b->ycorteI = b->xcorteD = b->ycorteD = 0.0;
    // An inverted span means none: taking the minimum and maximum with a first cut at 3.2 m gives
    // 3.2 to 3.2.
    b->lnodoI = 1e6f, b->lnodoD = -1e6f;
    b->grupoI = b->grupoD = -1;
    b->origen = b->extremo = -1;
}

int lb_nueva_barra(std::vector<barra_losa_t> *Barras, std::vector<int> *posiciones, int16_t indfi, uint16_t cada,
                   const lc_trozo_t *Ley, int puntoIzq, int puntoDer, int puntoMax, uint16_t numero_en_paquete)
{
    barra_losa_t b{};
    // Law abscissae are cm and bars are m: 450 becomes 4.5. The bar starts with no length at the
    // maximum, and the searches for its ends move them outwards from there.
    const double x = Ley->punto[puntoMax].abscisa / 100.0;
    lb_inicia_barra(&b, Ley->punto[puntoIzq].abscisa / 100.0, Ley->punto[puntoDer].abscisa / 100.0, x, x);
    b.numero_en_paquete = numero_en_paquete, b.cada = cada, b.indfi = indfi;
    b.abscorg_calculo = b.abscext_calculo = x;
    Barras->push_back(b);
    // Both vectors grow together, so the index returned serves for the bar and, if they started
    // with equal sizes, for its position.
    posiciones->push_back(puntoMax);
    return (int)Barras->size() - 1;
}

BOOL lb_paquete(int barra, const barra_losa_t *B, int numbarras, int *primerRef, int *ultimoRef)
{
    if (barra < 0 || barra >= numbarras || B[barra].numero_en_paquete != 0) return FALSO;
    *primerRef = *ultimoRef = barra;
    // A number that does not grow opens the next package. Places 0, 1, 0 read from the first bar
    // give bars 0 to 1, while 0, 2 is refused because a place is skipped.
    while (*ultimoRef + 1 < numbarras && B[*ultimoRef + 1].numero_en_paquete > B[*ultimoRef].numero_en_paquete) {
        if (B[*ultimoRef + 1].numero_en_paquete != B[*ultimoRef].numero_en_paquete + 1) return FALSO;
        ++*ultimoRef;
    }
    return *ultimoRef - *primerRef < LB_MAX_BARRAS_AGRUP;
}

/* ---------------------------------------------------------------- names and descriptions */

static const char *texto(uint16_t n)
{
    const char *t = msg_texto(LOSAS_CATALOGO, n);
    // A text the catalog lacks becomes an empty string, since the result goes straight into %s.
    return t != NULL ? t : "";
}

const char *lb_nombre_cara(char IoS) { return texto(IoS == 'I' ? 46 : 45); }

const char *lb_nombre_diametro(int indfi, const serie_diametros_t *d)
{
    if (d == NULL || indfi < 0 || indfi >= d->numDiams || d->diam[indfi].nombre == NULL) return "";
    return d->diam[indfi].nombre;
}

std::string lb_formatea(const char *formato, ...)
{
    va_list a, b;
    va_start(a, formato);
    // The first vsnprintf, which only measures, uses up its argument list, so the second needs a
    // copy of its own.
    va_copy(b, a);
    const int n = vsnprintf(NULL, 0, formato, a);
    va_end(a);
    std::string s;
    if (n > 0) {
        // Room for the terminator that vsnprintf writes, cut off again afterwards. A format error
        // or an empty result gives an empty string.
        s.resize((size_t)n + 1);
        vsnprintf(&s[0], s.size(), formato, b);
        s.resize((size_t)n);
    }
    va_end(b);
    return s;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string lb_describe_armado(int indfi1, uint16_t cada1, int indfi2, uint16_t cada2, const serie_diametros_t *d,
                               char tipo)
{
    std::string s;
    if (cada1 == 0)
        s = lb_formatea("%s %s %u mm.", lb_nombre_diametro(indfi2, d), texto(42), (unsigned)cada2);
    else
        s = lb_formatea("%s %s %u mm. + %s %s %u mm.", lb_nombre_diametro(indfi1, d), texto(42), (unsigned)cada1,
                        lb_nombre_diametro(indfi2, d), texto(42), (unsigned)cada2);
    double area = 0.0;
    const double a1 = lc_area_armadura(tipo, (uint16_t)indfi1, cada1, d), a2 = lc_area_armadura(tipo, (uint16_t)indfi2, cada2, d);
    // Only positive areas are added, so a set for which lc_area_armadura gives zero or less does
    // not lower the total.
    if (a1 > 0.0) area += a1;
    if (a2 > 0.0) area += a2;
    // The catalog text is itself the format: it must take a string and then a double, in that
    // order, in every language.
    return lb_formatea(texto(41), s.c_str(), area);
}
#pragma GCC diagnostic pop

/* ---------------------------------------------------------------- the layout listing */

static FILE *s_listado = NULL;

// The file is only borrowed; nothing here closes it, so the caller must set NULL before closing
// it.
void lb_pon_listado(FILE *listado) { s_listado = listado; }
FILE *lb_listado(void) { return s_listado; }

void lb_traza_barra(const char *etiqueta, int i, const barra_losa_t *B, const serie_diametros_t *d)
{
    if (s_listado == NULL) return;
    const barra_losa_t &b = B[i];
    fprintf(s_listado, "Barra %2hu %s\t%7.4f (+ %gP) - %7.4f (+ %gP) %hu%s\n", (unsigned short)i, etiqueta, b.abscorg,
            b.patorg, b.abscext, b.patext, b.cada, lb_nombre_diametro(b.indfi, d));
}
