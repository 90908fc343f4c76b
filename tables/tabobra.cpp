// tabobra.cpp - the job's copy of the reinforcement tables inside the main
// job file, and the tie layouts of the columns' results.
//
// Binary form of a list table (u16 and doubles little-endian, a text a u16
// length and its characters):
//   u16 numTabla | text nombre | u16 serie, u16 numDiams, numDiams x u16 |
//   u16 numEntradas | entries
// skin and punching tables end after the diameters; montage tables hold
// in place of the diameters the column form below.  Sizes: limited
// thousandths (u16, 9999 at most: slabs, waffle, one-way, drop panels,
// walls), thousandths (stirrups), doubles (beam and montage bars).
// Column table:
//   u16 numTabla | text nombre | u16 numDiamsEstr, that many u16 |
//   u16 numDiams, per diameter u16 indDiam, u16 indDiamMinEstr, u16 cm |
//   four lists, each a u16 count and its entries (sizes in cm), the tie
//   entries followed by their layout: byte ties, per tie byte bars and
//   that many bar bytes.
// The entries of a list table are put together in memory and written, or
// read, as one block (type marks included in a debug file), the same bytes
// as value by value.
//
// Departures:
//   - A broken entry rule or an index beyond its list in the job file is
//     the read error naming the file, where the readers took it as a failed
//     check: the job file is then damaged, and reading must stop cleanly.
//   - The job may lack a table (no installed file of its kind); such
//     a slot is written as the u16 TAB_AUSENTE in place of numTabla and
//     nothing else, and read back as no table.  No stored table has that
//     number (tables are 0..99 or USHRT_MAX), so every other table keeps
//     its form; the suite's writer had no way to store a missing table.
//     A job file holding that mark is not in the suite's own form.
//
// Faults mended:
//   - a size in thousandths without limit or in hundredths that its u16
//     cannot hold was cut to 65535 without a word: the table is checked
//     before its first byte, such a size is reported as an internal error
//     naming it and the table is left unstored (its slot written as the
//     absent mark, the table in memory untouched), where a cut value would
//     have been read back as another table;
//   - a job's column table none of whose rectangular or circular entries
//     keeps its diameters is refused with the read error, where it was
//     left without entries of that shape;
//   - a rectangular tie entry for other than 4 corner bars is refused with
//     the read error, where it took a default tie through bars it has not
//     got and the file written with it was refused on its next read;
//   - the job's column table is read with the validation of the text
//     files (text 818 for a bar beyond the series), but without reporting
//     a tie diameter outside its list, where one flag chose both.
#define MODULO_FUENTE "tabobra (ENTPIL2)"

#include <climits>
#include <initializer_list>
#include <cmath>
#include <cstring>
#include <vector>

#include "datmater.h"
#include "tabfich.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkrest.h"
#include "velkspy.h"
#include "velkstr.h"

#define TAB_AUSENTE 0xFFFEu

// ---------------------------------------------------------------- sizes


static void aviso_limite(int n)
{
    char token[16];
    snprintf(token, sizeof token, "#%d#", n);
    tab_aviso(token);
}

static uint16_t milesimas_limitadas(double m, int aviso)
{
    double r = std::floor(m * 1000.0 + 0.5);
    if (r < 0) r = 0;
    if (r >= 10000.0) {
        aviso_limite(aviso);
        return 9999;
    }
    return (uint16_t)r;
}
static double milesimas_leidas(uint16_t v, int aviso)
{
    if (v > 9999) {
        aviso_limite(aviso);
        v = 9999;
    }
    return v / 1000.0;
}
// Thousandths without limit and hundredths: every size is checked against
// its u16 before the table's first byte (medidas_caben), so none is cut.
static uint16_t a_u16(double m, double factor)
{
    double r = std::floor(m * factor + 0.5);
    if (r < 0) r = 0;
    if (r > 65535.0) r = 65535.0;
    return (uint16_t)r;
}

// CIERTO when the size fits its u16; otherwise reports it (internal error,
// the user may stop).
static bool cabe(double m, double factor)
{
    if (!(std::floor(m * factor + 0.5) > 65535.0)) return true;
    char texto[160];
    snprintf(texto, sizeof texto, "Medida de la tabla de armado fuera de rango: %.3f m", m);
    error_interno(texto, MODULO_FUENTE, __LINE__);
    return false;
}

// Every size of the table stored in thousandths without limit or in
// hundredths fits its u16; the first that does not is reported.
static bool medidas_caben(const tabla_armado_t *t)
{
    if (t->clase == TABLA_PILARES || t->clase == TABLA_MONTAJE)
        for (uint16_t i = 0; i < t->diamPil.numDiams; i++)
            if (!cabe(t->diamPil.diam[i].sepMaxEstr, 100)) return false;
    if (t->clase == TABLA_VIGAS_ESTR)
        for (uint16_t i = 0; i < t->numEntradas; i++) {
            const tab_ent_estr_t *e = &t->lista.estr[i];
            for (double v : {e->separacion, e->anchoMin, e->anchoMax, e->cantoMin, e->cantoMax})
                if (!cabe(v, 1000)) return false;
        }
    if (t->clase == TABLA_PILARES) {
        const auto &p = t->pil;
        for (uint16_t i = 0; i < p.numEntradasR; i++)
            for (double v : {p.listaR[i].dimXMin, p.listaR[i].dimXMax, p.listaR[i].dimYMin, p.listaR[i].dimYMax})
                if (!cabe(v, 100)) return false;
        for (uint16_t i = 0; i < p.numEntradasEstrR; i++)
            for (double v : {p.listaEstrR[i].dimXMin, p.listaEstrR[i].dimXMax, p.listaEstrR[i].dimYMin,
                             p.listaEstrR[i].dimYMax})
                if (!cabe(v, 100)) return false;
        for (uint16_t i = 0; i < p.numEntradasC; i++)
            if (!cabe(p.listaC[i].diametroMin, 100) || !cabe(p.listaC[i].diametroMax, 100)) return false;
        for (uint16_t i = 0; i < p.numEntradasEstrC; i++)
            if (!cabe(p.listaEstrC[i].diametroMin, 100) || !cabe(p.listaEstrC[i].diametroMax, 100)) return false;
    }
    return true;
}

static int aviso_de(const tabla_armado_t *t)
{
    switch (t->clase) {
    case TABLA_LOSAS: return 942;
    case TABLA_RETI: return 943;
    case TABLA_UNIDIR: return 944;
    case TABLA_ABACOS: return 945;
    case TABLA_PANTALLA: return (t->opciones & TAB_ESCALERAS) ? 1664 : 941;
    default: return 942;
    }
}

// ---------------------------------------------------------------- entry blocks

// Bytes of a stored entry of each kind, and the values it holds (with the
// stream's type letters, one byte more each).
static const unsigned s_tam[] = {0, 0, 10, 10, 10, 6, 10, 0, 18, 38, 38, 16, 0};
static const unsigned s_valores[] = {0, 0, 6, 6, 8, 4, 8, 0, 4, 10, 10, 10, 0};

// The entries of a list are put together in memory and written, or read, in
// one go: the same bytes as value by value, type letters included when the
// stream carries them.
struct bloque_graba_t {
    std::vector<uint8_t> m;
    size_t p = 0;
    bool letras;
    bloque_graba_t(FILE *f, size_t bytes, size_t valores) : letras(bin_modo_debug(f) != FALSO)
    {
        m.resize(bytes + (letras ? valores : 0));
    }
    void u16(uint16_t v)
    {
        if (letras) m[p++] = 'u';
        m[p] = (uint8_t)v;
        m[p + 1] = (uint8_t)(v >> 8);
        p += 2;
    }
    void byte(uint8_t v)
    {
        if (letras) m[p++] = 'b';
        m[p++] = v;
    }
    void real(double v)
    {
        if (letras) m[p++] = 'd';
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        for (int i = 0; i < 8; i++) m[p + i] = (uint8_t)(b >> (8 * i));
        p += 8;
    }
    void barras(tab_barras_t g)
    {
        byte(g.numBarras);
        byte(g.indDiam);
    }
    void vuelca(FILE *f) const
    {
        ASERTO(p == m.size());
        if (p > 0) lc_fwrite(m.data(), 1, p, f, MODULO_FUENTE, __LINE__);
    }
};

// Reads n bytes at once (the caller has checked them against the file) and
// hands out the values; a type letter that does not match is the read error.
struct bloque_lee_t {
    FILE *f;
    std::vector<uint8_t> m;
    size_t p = 0;
    bool letras;
    bloque_lee_t(FILE *fichero, size_t n) : f(fichero), m(n), letras(bin_modo_debug(fichero) != FALSO)
    {
        if (n > 0) lc_fread(m.data(), 1, n, f, MODULO_FUENTE, __LINE__);
    }
    void letra(char c)
    {
        if (letras && m[p++] != (uint8_t)c) vio_error_lectura(f);
    }
    uint16_t u16()
    {
        letra('u');
        const uint16_t v = (uint16_t)(m[p] | (m[p + 1] << 8));
        p += 2;
        return v;
    }
    uint8_t byte()
    {
        letra('b');
        return m[p++];
    }
    double real()
    {
        letra('d');
        uint64_t b = 0;
        for (int i = 0; i < 8; i++) b |= (uint64_t)m[p + i] << (8 * i);
        p += 8;
        double v;
        std::memcpy(&v, &b, sizeof v);
        return v;
    }
    tab_barras_t barras()
    {
        tab_barras_t g;
        g.numBarras = byte();
        g.indDiam = byte();
        return g;
    }
};

// ---------------------------------------------------------------- pieces

static void graba_barras(tab_barras_t g, FILE *f)
{
    bin_graba_byte(g.numBarras, f);
    bin_graba_byte(g.indDiam, f);
}
static tab_barras_t lee_barras(FILE *f)
{
    tab_barras_t g;
    g.numBarras = bin_lee_byte(f);
    g.indDiam = bin_lee_byte(f);
    return g;
}

static void graba_cercos(FILE *f, const disp_cercos_t *d)
{
    bin_graba_byte(d->numCercos, f);
    for (uint8_t c = 0; c < d->numCercos; c++) {
        bin_graba_byte(d->cerco[c].numBarras, f);
        for (uint8_t b = 0; b < d->cerco[c].numBarras; b++) bin_graba_byte(d->cerco[c].barra[b], f);
    }
}
// Each tie holds 2 .. total + 1 bars, each numbered 1 .. total; anything
// else is the read error of the file.
static void lee_cercos(FILE *f, disp_cercos_t *d, unsigned total)
{
    d->numCercos = bin_lee_byte(f);
    rest_exige(f, (uint64_t)d->numCercos * 3u);
    d->cerco = d->numCercos > 0 ? (tab_cerco_t *)mem_calloc(d->numCercos, sizeof(tab_cerco_t)) : NULL;
    for (uint8_t c = 0; c < d->numCercos; c++) {
        uint8_t n = bin_lee_byte(f);
        if (n < 2 || n > total + 1) vio_error_lectura(f);
        rest_exige(f, n);
        d->cerco[c].numBarras = n;
        d->cerco[c].barra = (uint8_t *)mem_calloc(n, 1);
        for (uint8_t b = 0; b < n; b++) {
            d->cerco[c].barra[b] = bin_lee_byte(f);
            if (d->cerco[c].barra[b] < 1 || d->cerco[c].barra[b] > total) vio_error_lectura(f);
        }
    }
}

static void graba_diametros(FILE *f, const tab_diametros_t *d)
{
    bin_graba_ushort(d->serie, f);
    bin_graba_ushort(d->numDiams, f);
    for (uint16_t i = 0; i < d->numDiams; i++) bin_graba_ushort(d->indDiam[i], f);
}
static void lee_diametros(FILE *f, tab_diametros_t *d, const serie_diametros_t *lista)
{
    d->serie = bin_lee_ushort(f);
    d->numDiams = bin_lee_ushort(f);
    rest_exige(f, (uint64_t)d->numDiams * 2u);
    d->indDiam = d->numDiams > 0 ? (uint16_t *)mem_calloc(d->numDiams, sizeof(uint16_t)) : NULL;
    for (uint16_t i = 0; i < d->numDiams; i++) {
        d->indDiam[i] = bin_lee_ushort(f);
        if (lista != NULL && d->indDiam[i] >= lista->numDiams) vio_error_lectura(f);
    }
}

static void graba_diametros_pil(FILE *f, const tab_diametros_pil_t *d)
{
    bin_graba_ushort(d->numDiamsEstr, f);
    for (uint16_t i = 0; i < d->numDiamsEstr; i++) bin_graba_ushort(d->indDiamEstr[i], f);
    bin_graba_ushort(d->numDiams, f);
    for (uint16_t i = 0; i < d->numDiams; i++) {
        bin_graba_ushort(d->diam[i].indDiam, f);
        bin_graba_ushort(d->diam[i].indDiamMinEstr, f);
        bin_graba_ushort(a_u16(d->diam[i].sepMaxEstr, 100), f);
    }
}
static void lee_diametros_pil(FILE *f, tab_diametros_pil_t *d, bool pilares)
{
    d->numDiamsEstr = bin_lee_ushort(f);
    rest_exige(f, (uint64_t)d->numDiamsEstr * 2u);
    d->indDiamEstr = d->numDiamsEstr > 0 ? (uint16_t *)mem_calloc(d->numDiamsEstr, sizeof(uint16_t)) : NULL;
    for (uint16_t i = 0; i < d->numDiamsEstr; i++) d->indDiamEstr[i] = bin_lee_ushort(f);
    d->numDiams = bin_lee_ushort(f);
    rest_exige(f, (uint64_t)d->numDiams * 6u);
    d->diam = d->numDiams > 0 ? (tab_diam_pil_t *)mem_calloc(d->numDiams, sizeof(tab_diam_pil_t)) : NULL;
    for (uint16_t i = 0; i < d->numDiams; i++) {
        d->diam[i].indDiam = bin_lee_ushort(f);
        d->diam[i].indDiamMinEstr = bin_lee_ushort(f);
        d->diam[i].sepMaxEstr = bin_lee_ushort(f) / 100.0;
        if (pilares && !(d->diam[i].sepMaxEstr > 0)) vio_error_lectura(f);
    }
}

// Reads the count of a list whose entries take at least tam bytes: at
// least 1, and no more than the file still holds.
static uint16_t lee_cuenta(FILE *f, unsigned tam)
{
    uint16_t n = bin_lee_ushort(f);
    if (n == 0) vio_error_lectura(f);
    rest_exige(f, (uint64_t)n * tam);
    return n;
}

// ---------------------------------------------------------------- list tables

static void graba_entradas(FILE *f, const tabla_armado_t *t)
{
    ASERTO(t->numEntradas > 0);
    bin_graba_ushort(t->numEntradas, f);
    const int aviso = aviso_de(t);
    bloque_graba_t o(f, (size_t)t->numEntradas * s_tam[t->clase], (size_t)t->numEntradas * s_valores[t->clase]);
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        switch (t->clase) {
        case TABLA_LOSAS:
        case TABLA_PANTALLA: {
            const tab_ent_losas_t *e = &t->lista.losas[i];
            o.u16(e->base.cada);
            o.byte(e->base.indDiam);
            o.u16(e->ref.cada);
            o.byte(e->ref.indDiam);
            o.u16(milesimas_limitadas(e->cantoMin, aviso));
            o.u16(milesimas_limitadas(e->cantoMax, aviso));
            break;
        }
        case TABLA_RETI:
        case TABLA_UNIDIR: {
            const tab_ent_reti_t *e = &t->lista.reti[i];
            o.barras(e->base);
            o.barras(e->ref1);
            o.barras(e->ref2);
            // one warning for the entry, whichever of its sizes is cut
            const bool corta = std::floor(e->cantoMin * 1000 + 0.5) >= 10000 || std::floor(e->cantoMax * 1000 + 0.5) >= 10000;
            if (corta) {
                aviso_limite(aviso);
            }
            o.u16(corta && std::floor(e->cantoMin * 1000 + 0.5) >= 10000 ? 9999 : a_u16(e->cantoMin, 1000));
            o.u16(corta && std::floor(e->cantoMax * 1000 + 0.5) >= 10000 ? 9999 : a_u16(e->cantoMax, 1000));
            break;
        }
        case TABLA_ABACOS: {
            const tab_ent_abacos_t *e = &t->lista.abacos[i];
            o.barras(e->base);
            o.u16(milesimas_limitadas(e->cantoMin, aviso));
            o.u16(milesimas_limitadas(e->cantoMax, aviso));
            break;
        }
        case TABLA_VIGAS_INF:
        case TABLA_VIGAS_SUP: {
            const tab_ent_vigas_t *e = &t->lista.vigas[i];
            o.barras(e->base);
            o.barras(e->ref1);
            o.barras(e->ref2);
            o.real(e->anchoMin);
            o.real(e->anchoMax);
            o.real(e->cantoMin);
            o.real(e->cantoMax);
            break;
        }
        case TABLA_VIGAS_ESTR: {
            const tab_ent_estr_t *e = &t->lista.estr[i];
            o.byte(e->cercos.veces);
            o.byte(e->cercos.numero);
            o.byte(e->ramas.veces);
            o.byte(e->ramas.numero);
            o.u16(e->indDiam);
            for (double v : {e->separacion, e->anchoMin, e->anchoMax, e->cantoMin, e->cantoMax})
                o.u16(a_u16(v, 1000));
            break;
        }
        case TABLA_MONTAJE: {
            const tab_ent_mon_t *e = &t->lista.mon[i];
            o.barras(e->barras);
            o.real(e->anchoMin);
            o.real(e->anchoMax);
            break;
        }
        default: break;
        }
    }
    o.vuelca(f);
}

static void lee_entradas(FILE *f, tabla_armado_t *t)
{
    t->numEntradas = lee_cuenta(f, s_tam[t->clase]);
    t->lista.v = mem_calloc(t->numEntradas, tab_tam_entrada(t->clase));
    const int aviso = aviso_de(t);
    const bool letras = bin_modo_debug(f) != FALSO;
    const size_t bytes = (size_t)t->numEntradas * (s_tam[t->clase] + (letras ? s_valores[t->clase] : 0));
    if (letras) rest_exige(f, bytes);
    bloque_lee_t l(f, bytes);
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        switch (t->clase) {
        case TABLA_LOSAS:
        case TABLA_PANTALLA: {
            tab_ent_losas_t *e = &t->lista.losas[i];
            e->base.cada = l.u16();
            e->base.indDiam = l.byte();
            e->ref.cada = l.u16();
            e->ref.indDiam = l.byte();
            e->cantoMin = milesimas_leidas(l.u16(), aviso);
            e->cantoMax = milesimas_leidas(l.u16(), aviso);
            break;
        }
        case TABLA_RETI:
        case TABLA_UNIDIR: {
            tab_ent_reti_t *e = &t->lista.reti[i];
            e->base = l.barras();
            e->ref1 = l.barras();
            e->ref2 = l.barras();
            uint16_t a = l.u16(), b = l.u16();
            if (a > 9999 || b > 9999) {
                aviso_limite(aviso);
            }
            e->cantoMin = (a > 9999 ? 9999 : a) / 1000.0;
            e->cantoMax = (b > 9999 ? 9999 : b) / 1000.0;
            break;
        }
        case TABLA_ABACOS: {
            tab_ent_abacos_t *e = &t->lista.abacos[i];
            e->base = l.barras();
            e->cantoMin = milesimas_leidas(l.u16(), aviso);
            e->cantoMax = milesimas_leidas(l.u16(), aviso);
            break;
        }
        case TABLA_VIGAS_INF:
        case TABLA_VIGAS_SUP: {
            tab_ent_vigas_t *e = &t->lista.vigas[i];
            e->base = l.barras();
            e->ref1 = l.barras();
            e->ref2 = l.barras();
            e->anchoMin = l.real();
            e->anchoMax = l.real();
            e->cantoMin = l.real();
            e->cantoMax = l.real();
            break;
        }
        case TABLA_VIGAS_ESTR: {
            tab_ent_estr_t *e = &t->lista.estr[i];
            e->cercos.veces = l.byte();
            e->cercos.numero = l.byte();
            e->ramas.veces = l.byte();
            e->ramas.numero = l.byte();
            e->indDiam = l.u16();
            e->separacion = l.u16() / 1000.0;
            e->anchoMin = l.u16() / 1000.0;
            e->anchoMax = l.u16() / 1000.0;
            e->cantoMin = l.u16() / 1000.0;
            e->cantoMax = l.u16() / 1000.0;
            break;
        }
        case TABLA_MONTAJE: {
            tab_ent_mon_t *e = &t->lista.mon[i];
            e->barras = l.barras();
            e->anchoMin = l.real();
            e->anchoMax = l.real();
            break;
        }
        default: break;
        }
    }
}

// Checks the entries of a table just read: a diameter index beyond the
// series or a broken entry rule (a damaged file) is the read error; a
// diameter outside the table's own list is reported as the installed files
// report it.
static void comprueba_indices(FILE *f, const tabla_armado_t *t, const serie_diametros_t *lista)
{
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        bool roto = false;
        switch (t->clase) {
        case TABLA_LOSAS:
        case TABLA_PANTALLA: {
            const tab_ent_losas_t *e = &t->lista.losas[i];
            roto = e->cantoMin > e->cantoMax;
            if (t->clase == TABLA_PANTALLA) roto = roto || e->base.cada == 0 || e->ref.cada == 0;
            else roto = roto || (e->base.cada == 0 && (e->base.indDiam != 0 || e->ref.cada == 0)) ||
                        (e->ref.cada == 0 && e->ref.indDiam != 0);
            break;
        }
        case TABLA_RETI:
        case TABLA_UNIDIR: {
            const tab_ent_reti_t *e = &t->lista.reti[i];
            roto = e->cantoMin > e->cantoMax ||
                   (t->clase == TABLA_RETI ? e->ref1.numBarras == 0
                                           : e->base.numBarras == 0 || (e->ref1.numBarras == 0 && e->ref2.numBarras != 0));
            break;
        }
        case TABLA_ABACOS: roto = t->lista.abacos[i].base.numBarras == 0 || t->lista.abacos[i].cantoMin > t->lista.abacos[i].cantoMax; break;
        case TABLA_VIGAS_INF:
        case TABLA_VIGAS_SUP: {
            const tab_ent_vigas_t *e = &t->lista.vigas[i];
            roto = e->base.numBarras == 0 || !(e->anchoMin <= e->anchoMax) || !(e->cantoMin <= e->cantoMax) ||
                   (e->ref1.numBarras == 0 && e->ref2.numBarras != 0);
            break;
        }
        case TABLA_VIGAS_ESTR: {
            const tab_ent_estr_t *e = &t->lista.estr[i];
            roto = e->anchoMin > e->anchoMax || e->cantoMin > e->cantoMax;
            break;
        }
        case TABLA_MONTAJE: roto = !(t->lista.mon[i].anchoMin <= t->lista.mon[i].anchoMax); break;
        default: break;
        }
        if (roto) vio_error_lectura(f);
    }
    const unsigned n = lista != NULL ? lista->numDiams : 0;
    auto mal_b = [&](tab_barras_t g) { return g.numBarras != 0 && g.indDiam >= n; };
    auto mal_c = [&](tab_cada_t g) { return g.cada != 0 && g.indDiam >= n; };
    for (uint16_t i = 0; i < t->numEntradas && lista != NULL; i++) {
        bool mal = false;
        switch (t->clase) {
        case TABLA_LOSAS:
        case TABLA_PANTALLA: mal = mal_c(t->lista.losas[i].base) || mal_c(t->lista.losas[i].ref); break;
        case TABLA_RETI:
        case TABLA_UNIDIR:
            mal = mal_b(t->lista.reti[i].base) || mal_b(t->lista.reti[i].ref1) || mal_b(t->lista.reti[i].ref2);
            break;
        case TABLA_ABACOS: mal = mal_b(t->lista.abacos[i].base); break;
        case TABLA_VIGAS_INF:
        case TABLA_VIGAS_SUP:
            mal = mal_b(t->lista.vigas[i].base) || mal_b(t->lista.vigas[i].ref1) || mal_b(t->lista.vigas[i].ref2);
            break;
        case TABLA_VIGAS_ESTR: mal = t->lista.estr[i].indDiam >= n; break;
        case TABLA_MONTAJE: mal = t->lista.mon[i].barras.indDiam >= n; break;
        default: break;
        }
        if (mal) vio_error_lectura(f);
    }
    tabf_comprueba_entradas(t);
}

// Writes the table's number and name, or the absent mark for no table or
// for a table with a size its field cannot hold (reported, left unstored).
static BOOL graba_cabecera(FILE *f, const tabla_armado_t *t)
{
    if (t != NULL && !medidas_caben(t)) t = NULL;
    if (t == NULL) {
        bin_graba_ushort(TAB_AUSENTE, f);
        return FALSO;
    }
    bin_graba_ushort(t->numTabla, f);
    bin_graba_cadena(t->nombre != NULL ? t->nombre : "", f);
    return CIERTO;
}

static tabla_armado_t *lee_cabecera(FILE *f, int clase, char tipo, int opciones)
{
    uint16_t numero = bin_lee_ushort(f);
    if (numero == TAB_AUSENTE) return NULL;
    if (numero >= TAB_MAX_TABLAS && numero != TAB_SIN_NUMERO) vio_error_lectura(f);
    tabla_armado_t *t = tab_nueva(clase, tipo, opciones);
    t->numTabla = numero;
    t->nombre = bin_lee_cadena(f);
    return t;
}

static tabla_armado_t *lee_lista(FILE *f, int clase, char tipo, int opciones, const serie_diametros_t *lista)
{
    tabla_armado_t *t = lee_cabecera(f, clase, tipo, opciones);
    if (t == NULL) return NULL;
    lee_diametros(f, &t->diametros, lista);
    if (clase != TABLA_PUNZ && clase != TABLA_VIGAS_PIEL) {
        lee_entradas(f, t);
        comprueba_indices(f, t, lista);
    }
    tab_ordena(t, lista);
    return t;
}

static void graba_lista(FILE *f, const tabla_armado_t *t, int clase)
{
    if (!graba_cabecera(f, t)) return;
    ASERTO(t->clase == clase || (clase == TABLA_RETI && t->clase == TABLA_UNIDIR) ||
           (clase == TABLA_VIGAS_INF && t->clase == TABLA_VIGAS_SUP) ||
           (clase == TABLA_PUNZ && t->clase == TABLA_VIGAS_PIEL));
    graba_diametros(f, &t->diametros);
    if (t->clase != TABLA_PUNZ && t->clase != TABLA_VIGAS_PIEL) {
        tabf_comprueba_entradas(t);
        graba_entradas(f, t);
    }
}

// ---------------------------------------------------------------- the job's readers and writers

static int op_cim(BOOL cimentacion) { return cimentacion ? TAB_CIMENTACION : 0; }

tabla_armado_t *tabla_lee_pantalla(FILE *fichero, const serie_diametros_t *diametros, char tipo, int modo)
{
    return lee_lista(fichero, TABLA_PANTALLA, tipo == 'H' ? 'H' : 'V', modo == TABPANT_ESCALERAS ? TAB_ESCALERAS : 0,
                     diametros);
}
void tabla_graba_pantalla(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *, char tipo, int)
{
    if (tabla != NULL) ASERTO(tabla->HoV == tipo);
    graba_lista(fichero, tabla, TABLA_PANTALLA);
}

tabla_armado_t *tabla_lee_losas(FILE *fichero, const serie_diametros_t *diametros, char tipo, int lista)
{
    return lee_lista(fichero, TABLA_LOSAS, tipo, lista ? TAB_CIMENTACION : 0, diametros);
}
void tabla_graba_losas(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *, char, int)
{
    graba_lista(fichero, tabla, TABLA_LOSAS);
}

// flag 0 the waffle table, 1 the one-way table.
tabla_armado_t *tabla_lee_reti(FILE *fichero, const serie_diametros_t *diametros, char tipo, int flag)
{
    return lee_lista(fichero, flag ? TABLA_UNIDIR : TABLA_RETI, tipo, 0, diametros);
}
void tabla_graba_reti(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *, char, int)
{
    graba_lista(fichero, tabla, TABLA_RETI);
}

tabla_armado_t *tabla_lee_abacos(FILE *fichero, const serie_diametros_t *diametros, char tipo)
{
    return lee_lista(fichero, TABLA_ABACOS, tipo, 0, diametros);
}
void tabla_graba_abacos(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *, char)
{
    graba_lista(fichero, tabla, TABLA_ABACOS);
}

// The kind of a diameter table (skin or punching) is not stored; it reads
// back as a punching table, which is the same record.
tabla_armado_t *tabla_lee_diametros(FILE *fichero, const serie_diametros_t *diametros)
{
    return lee_lista(fichero, TABLA_PUNZ, 0, 0, diametros);
}
void tabla_graba_diametros(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *)
{
    graba_lista(fichero, tabla, TABLA_PUNZ);
}

tabla_armado_t *tabla_lee_vigas(FILE *fichero, const serie_diametros_t *diametros, char tipo, int flag1, int flag2,
                                BOOL cimentacion)
{
    const bool sup = tipo == 'S';
    const int op = op_cim(cimentacion) | (sup && flag1 ? TAB_MONTAJE : 0) | (sup && flag2 ? TAB_RECTA : 0);
    return lee_lista(fichero, sup ? TABLA_VIGAS_SUP : TABLA_VIGAS_INF, sup ? 'S' : 'I', op, diametros);
}
void tabla_graba_vigas(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *, char, int, int, BOOL)
{
    graba_lista(fichero, tabla, TABLA_VIGAS_INF);
}

tabla_armado_t *tabla_lee_estribos_vigas(FILE *fichero, const serie_diametros_t *diametros, BOOL cimentacion)
{
    return lee_lista(fichero, TABLA_VIGAS_ESTR, 0, op_cim(cimentacion), diametros);
}
void tabla_graba_estribos_vigas(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *, BOOL)
{
    graba_lista(fichero, tabla, TABLA_VIGAS_ESTR);
}

tabla_armado_t *tabla_lee_montaje(FILE *fichero, const serie_diametros_t *montaje, const serie_diametros_t *,
                                  BOOL porta_estribos, BOOL cimentacion)
{
    const int op = op_cim(cimentacion) | (porta_estribos ? TAB_PORTAESTRIBOS : 0);
    tabla_armado_t *t = lee_cabecera(fichero, TABLA_MONTAJE, 0, op);
    if (t == NULL) return NULL;
    lee_diametros_pil(fichero, &t->diamPil, false);
    lee_entradas(fichero, t);
    comprueba_indices(fichero, t, montaje);
    tab_ordena(t, montaje);
    return t;
}
void tabla_graba_montaje(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *,
                         const serie_diametros_t *, BOOL, BOOL)
{
    if (!graba_cabecera(fichero, tabla)) return;
    ASERTO(tabla->clase == TABLA_MONTAJE);
    graba_diametros_pil(fichero, &tabla->diamPil);
    tabf_comprueba_entradas(tabla);
    graba_entradas(fichero, tabla);
}

tabla_armado_t *tabla_lee_pilares(FILE *fichero, const serie_diametros_t *barras, const serie_diametros_t *estribos)
{
    (void)estribos;
    tabla_armado_t *t = lee_cabecera(fichero, TABLA_PILARES, 0, 0);
    if (t == NULL) return NULL;
    lee_diametros_pil(fichero, &t->diamPil, true);
    auto &p = t->pil;
    p.numEntradasR = lee_cuenta(fichero, 14);
    p.listaR = (tab_ent_pil_r_t *)mem_calloc(p.numEntradasR, sizeof(tab_ent_pil_r_t));
    for (uint16_t i = 0; i < p.numEntradasR; i++) {
        tab_ent_pil_r_t *e = &p.listaR[i];
        e->esq = lee_barras(fichero);
        e->caraX = lee_barras(fichero);
        e->caraY = lee_barras(fichero);
        e->dimXMin = bin_lee_ushort(fichero) / 100.0;
        e->dimXMax = bin_lee_ushort(fichero) / 100.0;
        e->dimYMin = bin_lee_ushort(fichero) / 100.0;
        e->dimYMax = bin_lee_ushort(fichero) / 100.0;
        if (e->esq.numBarras != 4 || e->caraX.numBarras % 2 != 0 || e->caraY.numBarras % 2 != 0 ||
            (e->caraX.numBarras == 0 && e->caraX.indDiam != 0) || (e->caraY.numBarras == 0 && e->caraY.indDiam != 0))
            vio_error_lectura(fichero);
    }
    p.numEntradasEstrR = lee_cuenta(fichero, 12);
    p.listaEstrR = (tab_estr_pil_r_t *)mem_calloc(p.numEntradasEstrR, sizeof(tab_estr_pil_r_t));
    for (uint16_t i = 0; i < p.numEntradasEstrR; i++) {
        tab_estr_pil_r_t *e = &p.listaEstrR[i];
        e->numBarrasEsq = bin_lee_byte(fichero);
        e->numBarrasX = bin_lee_byte(fichero);
        e->numBarrasY = bin_lee_byte(fichero);
        e->dimXMin = bin_lee_ushort(fichero) / 100.0;
        e->dimXMax = bin_lee_ushort(fichero) / 100.0;
        e->dimYMin = bin_lee_ushort(fichero) / 100.0;
        e->dimYMax = bin_lee_ushort(fichero) / 100.0;
        const unsigned total = (unsigned)e->numBarrasEsq + e->numBarrasX + e->numBarrasY;
        if (e->numBarrasEsq != 4 || total > 255) vio_error_lectura(fichero);   // four corners, as numbered
        lee_cercos(fichero, &e->disp_cercos, total);
    }
    p.numEntradasC = lee_cuenta(fichero, 6);
    p.listaC = (tab_ent_pil_c_t *)mem_calloc(p.numEntradasC, sizeof(tab_ent_pil_c_t));
    for (uint16_t i = 0; i < p.numEntradasC; i++) {
        tab_ent_pil_c_t *e = &p.listaC[i];
        e->barras = lee_barras(fichero);
        e->diametroMin = bin_lee_ushort(fichero) / 100.0;
        e->diametroMax = bin_lee_ushort(fichero) / 100.0;
        if (e->barras.numBarras < 6) vio_error_lectura(fichero);
    }
    p.numEntradasEstrC = lee_cuenta(fichero, 7);
    p.listaEstrC = (tab_estr_pil_c_t *)mem_calloc(p.numEntradasEstrC, sizeof(tab_estr_pil_c_t));
    for (uint16_t i = 0; i < p.numEntradasEstrC; i++) {
        tab_estr_pil_c_t *e = &p.listaEstrC[i];
        e->numBarras = bin_lee_byte(fichero);
        e->diametroMin = bin_lee_ushort(fichero) / 100.0;
        e->diametroMax = bin_lee_ushort(fichero) / 100.0;
        e->numCercosTodaSeccion = bin_lee_byte(fichero);
        if (e->numBarras == 0) vio_error_lectura(fichero);
        lee_cercos(fichero, &e->disp_cercos, e->numBarras);
    }
    // A table none of whose rectangular or circular entries keeps its
    // diameters would be left without entries of that shape.
    auto en = [&](tab_barras_t g) { return g.numBarras == 0 || tab_en_diametros(t, g.indDiam); };
    bool r = false, c = false;
    for (uint16_t i = 0; i < p.numEntradasR && !r; i++)
        r = tab_en_diametros(t, p.listaR[i].esq.indDiam) && en(p.listaR[i].caraX) && en(p.listaR[i].caraY);
    for (uint16_t i = 0; i < p.numEntradasC && !c; i++) c = tab_en_diametros(t, p.listaC[i].barras.indDiam) != FALSO;
    if (!r || !c) vio_error_lectura(fichero);
    tab_ordena(t, barras);
    return t;
}

void tabla_graba_pilares(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *,
                         const serie_diametros_t *)
{
    if (!graba_cabecera(fichero, tabla)) return;
    ASERTO(tabla->clase == TABLA_PILARES);
    graba_diametros_pil(fichero, &tabla->diamPil);
    const auto &p = tabla->pil;
    bin_graba_ushort(p.numEntradasR, fichero);
    for (uint16_t i = 0; i < p.numEntradasR; i++) {
        const tab_ent_pil_r_t *e = &p.listaR[i];
        graba_barras(e->esq, fichero);
        graba_barras(e->caraX, fichero);
        graba_barras(e->caraY, fichero);
        for (double v : {e->dimXMin, e->dimXMax, e->dimYMin, e->dimYMax}) bin_graba_ushort(a_u16(v, 100), fichero);
    }
    bin_graba_ushort(p.numEntradasEstrR, fichero);
    for (uint16_t i = 0; i < p.numEntradasEstrR; i++) {
        // Checked on a copy: a layout without ties gets the perimeter tie,
        // written here and freed after, the table itself left as it is.
        tab_estr_pil_r_t e = p.listaEstrR[i];
        BOOL propia = FALSO;
        if (!tab_comprueba_estr_r(&e, &propia))
            error_interno("Estribos incorrectos en la tabla de armado de pilares", MODULO_FUENTE, __LINE__);
        bin_graba_byte(e.numBarrasEsq, fichero);
        bin_graba_byte(e.numBarrasX, fichero);
        bin_graba_byte(e.numBarrasY, fichero);
        for (double v : {e.dimXMin, e.dimXMax, e.dimYMin, e.dimYMax}) bin_graba_ushort(a_u16(v, 100), fichero);
        graba_cercos(fichero, &e.disp_cercos);
        if (propia) dgtestr_LiberaCercos(&e.disp_cercos);
    }
    bin_graba_ushort(p.numEntradasC, fichero);
    for (uint16_t i = 0; i < p.numEntradasC; i++) {
        const tab_ent_pil_c_t *e = &p.listaC[i];
        graba_barras(e->barras, fichero);
        bin_graba_ushort(a_u16(e->diametroMin, 100), fichero);
        bin_graba_ushort(a_u16(e->diametroMax, 100), fichero);
    }
    bin_graba_ushort(p.numEntradasEstrC, fichero);
    for (uint16_t i = 0; i < p.numEntradasEstrC; i++) {
        const tab_estr_pil_c_t *e = &p.listaEstrC[i];
        bin_graba_byte(e->numBarras, fichero);
        bin_graba_ushort(a_u16(e->diametroMin, 100), fichero);
        bin_graba_ushort(a_u16(e->diametroMax, 100), fichero);
        bin_graba_byte(e->numCercosTodaSeccion, fichero);
        graba_cercos(fichero, &e->disp_cercos);
    }
}

// ---------------------------------------------------------------- series and matching

void tabla_pon_series(tabla_armado_t *tabla, uint16_t serie, uint16_t serie_2)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return;
    if (tabla->clase == TABLA_PILARES || tabla->clase == TABLA_MONTAJE) {
        tabla->diamPil.serie = serie;
        tabla->diamPil.serieEstr = serie_2;
    } else {
        tabla->diametros.serie = serie;
    }
}

// Drops the table's diameters that the current series no longer holds, and
// the entries that use them.
static void ajusta_lista(tabla_armado_t *t, const serie_diametros_t *d)
{
    if (t == NULL || d == NULL) return;
    uint16_t k = 0;
    for (uint16_t i = 0; i < t->diametros.numDiams; i++)
        if (t->diametros.indDiam[i] < d->numDiams) t->diametros.indDiam[k++] = t->diametros.indDiam[i];
    t->diametros.numDiams = k;
    const size_t tam = tab_tam_entrada(t->clase);
    if (tam == 0 || t->lista.v == NULL) return;
    auto fuera_b = [&](tab_barras_t g) { return g.numBarras != 0 && !tab_en_diametros(t, g.indDiam); };
    auto fuera_c = [&](tab_cada_t g) { return g.cada != 0 && !tab_en_diametros(t, g.indDiam); };
    uint16_t n = 0;
    char *p = (char *)t->lista.v;
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        bool fuera = false;
        switch (t->clase) {
        case TABLA_LOSAS:
        case TABLA_PANTALLA: fuera = fuera_c(t->lista.losas[i].base) || fuera_c(t->lista.losas[i].ref); break;
        case TABLA_RETI:
        case TABLA_UNIDIR:
            fuera = fuera_b(t->lista.reti[i].base) || fuera_b(t->lista.reti[i].ref1) || fuera_b(t->lista.reti[i].ref2);
            break;
        case TABLA_ABACOS: fuera = fuera_b(t->lista.abacos[i].base); break;
        case TABLA_VIGAS_INF:
        case TABLA_VIGAS_SUP:
            fuera = fuera_b(t->lista.vigas[i].base) || fuera_b(t->lista.vigas[i].ref1) || fuera_b(t->lista.vigas[i].ref2);
            break;
        case TABLA_VIGAS_ESTR: fuera = !tab_en_diametros(t, t->lista.estr[i].indDiam); break;
        default: break;
        }
        if (!fuera) {
            if (n != i) memcpy(p + n * tam, p + i * tam, tam);
            n++;
        }
    }
    if (n > 0) t->numEntradas = n;   // a table keeps at least one entry
}

void tabla_ajusta_pilares(tabla_armado_t *tabla, const serie_diametros_t *barras, const serie_diametros_t *estribos)
{
    if (tabla == NULL) return;
    tabf_valida_pilares(tabla, barras, estribos, CIERTO, FALSO, NULL);
    tab_ordena(tabla, barras);
}
void tabla_ajusta_pantalla(tabla_armado_t *tabla, const serie_diametros_t *diametros) { ajusta_lista(tabla, diametros); }
void tabla_ajusta_losas(tabla_armado_t *tabla, const serie_diametros_t *diametros) { ajusta_lista(tabla, diametros); }
void tabla_ajusta_reti(tabla_armado_t *tabla, const serie_diametros_t *diametros) { ajusta_lista(tabla, diametros); }
void tabla_ajusta_unisup(tabla_armado_t *tabla, const serie_diametros_t *diametros) { ajusta_lista(tabla, diametros); }
void tabla_ajusta_abacos(tabla_armado_t *tabla, const serie_diametros_t *diametros) { ajusta_lista(tabla, diametros); }
void tabla_ajusta_diametros(tabla_armado_t *tabla, const serie_diametros_t *diametros) { ajusta_lista(tabla, diametros); }
void tabla_ajusta_vigas(tabla_armado_t *tabla, const serie_diametros_t *diametros) { ajusta_lista(tabla, diametros); }
void tabla_ajusta_estribos_vigas(tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    ajusta_lista(tabla, diametros);
}
void tabla_ajusta_montaje(tabla_armado_t *tabla, const serie_diametros_t *montaje, const serie_diametros_t *)
{
    if (tabla == NULL || montaje == NULL) return;
    uint16_t k = 0;
    for (uint16_t i = 0; i < tabla->diamPil.numDiams; i++)
        if (tabla->diamPil.diam[i].indDiam < montaje->numDiams) tabla->diamPil.diam[k++] = tabla->diamPil.diam[i];
    tabla->diamPil.numDiams = k;
    uint16_t n = 0;
    for (uint16_t i = 0; i < tabla->numEntradas; i++)
        if (tab_en_diametros(tabla, tabla->lista.mon[i].barras.indDiam)) tabla->lista.mon[n++] = tabla->lista.mon[i];
    if (n > 0) tabla->numEntradas = n;
}

// ---------------------------------------------------------------- tie layouts of column results

void tabla_lee_disp_cercos(FILE *fichero, uint16_t numero_de_barras, disp_cercos_t **disposicion)
{
    disp_cercos_t *d = (disp_cercos_t *)mem_calloc(1, sizeof(disp_cercos_t));
    *disposicion = d;
    if (numero_de_barras == 0 || numero_de_barras > 255) vio_error_lectura(fichero);
    lee_cercos(fichero, d, numero_de_barras);
}

void tabla_graba_disp_cercos(FILE *fichero, uint16_t numero_de_barras, const disp_cercos_t *disposicion)
{
    (void)numero_de_barras;
    ASERTO_PUNTERO(disposicion);
    if (disposicion == NULL) {
        bin_graba_byte(0, fichero);
        return;
    }
    graba_cercos(fichero, disposicion);
}

void tabla_libera_disp_cercos(disp_cercos_t *disposicion)
{
    if (disposicion == NULL) return;
    dgtestr_LiberaCercos(disposicion);
    mem_free(disposicion);
}
