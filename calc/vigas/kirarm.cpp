// Turns the reinforcement chosen for each beam span into an image of 256-byte sectors written in
// one go, and turns the span's failure bits into error records for a binary file and a text
// listing. kir_vano_de_armado fills a span from the design tables, then kir_graba_armvigas lays it
// out through vano, entero and byte. On the other path kir_errores_vano appends to an array per
// group, which kir_graba_eav and kir_lista_moserr read afterwards.
#define MODULO_FUENTE "kirarm (KIRVO)"
#include "kirarm.h"

#include <cmath>
#include <cstring>
#include <string>

#include "array.h"
#include "datmater.h"
#include "kirport.h"
#include "errvig.h"
#include "moserr.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "veassert.h"

#define SECTOR 256
// The span count is stored in one signed byte, hence 127.
#define MAX_VANOS 127
// A group's table has four sectors, 1024 bytes, of which the first two hold the frame count: 1022
// remain, one per frame.
#define MAX_PORTICOS (4 * SECTOR - 2)

/* ---------------------------------------------------------------- ARMVIGAS.DAT */

static void entero(std::string &f, int32_t sector, int32_t offset, double valor)
{
    // Rounds to the nearest integer and saturates: a negative or NaN value gives 0, an infinite
    // one 65535, so no value wraps into a plausible small figure.
    const long v = lround(fmin(fmax(valor, 0.), 65535.));
    // Sector and offset count from 1: sector 2, offset 3 is index 256 + 2 = 258.
    const size_t p = (size_t)(sector - 1) * SECTOR + (offset - 1);
    if (f.size() < p + 2) f.resize(p + 2, '\0');
    f[p] = (char)((v >> 8) & 0xFF);
    f[p + 1] = (char)(v & 0xFF);
}

// Unlike entero it does not clamp, so callers must pass a value already brought into 0..255.
static void byte(std::string &f, int32_t sector, int32_t offset, uint8_t valor)
{
    const size_t p = (size_t)(sector - 1) * SECTOR + (offset - 1);
    if (f.size() < p + 1) f.resize(p + 1, '\0');
    f[p] = (char)valor;
}

uint8_t kir_codigo_diametro(double diam, uint16_t acero)
{
    // The steel index is checked before the series is looked up. Index and steel each take four
    // bits of the code, so both must stay below 16: index 3 of steel 1 gives 19, and the largest,
    // 15 + 16 * 15, is 255.
    const serie_diametros_t *s = acero < DatMater.numAceros ? dmater_serie_diametros_acero(acero) : NULL;
    if (s == NULL || acero >= 16) return 0;
    for (uint16_t i = 0; i < s->numDiams && i < 16; i++)
        if (fabs(dmater_diam_mm_diametro(s, i) / 1000. - diam) < 0.5e-3) return (uint8_t)(i + 16 * acero);
    return 0;
}

// Metres to whole centimetres in a byte, saturating at 255 (2.55 m); 0.125 m becomes 13.
static uint8_t cm_byte(double m) { return (uint8_t)lround(fmin(fmax(m * 100., 0.), 255.)); }

static void vano(std::string &f, int32_t s, int32_t v, const kir_vano_arm_t *va, BOOL cimentacion)
{
    const double mm = 1000., mm2 = 1e6, cm = 100.;
    // The whole sector must exist first, because the name fields below are copied straight into
    // the string, which does not grow it. Bytes not set afterwards stay 0.
    if (f.size() < (size_t)s * SECTOR) f.resize((size_t)s * SECTOR, '\0');
    // the floor program's span record
    entero(f, s, 1, va->longitud * cm);
    byte(f, s, 4, 5);
    byte(f, s, 6, (uint8_t)(v - 1));
    byte(f, s, 7, (uint8_t)v);
    const struct {
        int32_t offset;
        const kir_entrada_barras_t *e;
    } sup[] = {{16, &va->supIzq}, {28, &va->supDer}};
    // An end without bars leaves its entry at zero, which reads as no bars.
    for (const auto &x : sup)
        if (x.e->num > 0) {
            byte(f, s, x.offset, (uint8_t)x.e->num);
            byte(f, s, x.offset + 1, kir_codigo_diametro(x.e->diam, va->acero));
            entero(f, s, x.offset + 2, KIR_FRACCION_NEGATIVOS * va->longitud * cm);
        }
    if (va->inf.num > 0) {
        byte(f, s, 58, (uint8_t)va->inf.num);
        byte(f, s, 59, kir_codigo_diametro(va->inf.diam, va->acero));
    }
    if (va->estr.ramas > 0) {
        const int ramas = va->estr.ramas;
        // Three legs give one hoop and one extra leg; a single leg gives no hoop position, only
        // the extra leg.
        byte(f, s, 78, ramas >= 2 ? 1 : 0);
        byte(f, s, 79, kir_codigo_diametro(va->estr.diam, va->acero));
        byte(f, s, 80, cm_byte(va->estr.sep));
        byte(f, s, 137, (uint8_t)(ramas / 2));
        byte(f, s, 138, (uint8_t)(ramas % 2));
        byte(f, s, 139, (uint8_t)(ramas % 2));
    }
    byte(f, s, 120, cm_byte(va->seccion.b));
    byte(f, s, 121, cm_byte(va->seccion.h));
    byte(f, s, 130, va->serie);
    entero(f, s, 148, 32000);
    char nombre[30];
    memset(nombre, ' ', sizeof nombre);
    // At most 30 characters are copied and the terminator is left out, so a shorter name keeps its
    // padding of spaces.
    memcpy(nombre, va->nombre, strnlen(va->nombre, sizeof nombre));
    memcpy(&f[(size_t)(s - 1) * SECTOR + 149], nombre, sizeof nombre);
    // Index 212 is offset 213; the ten bytes cover both support names.
    memset(&f[(size_t)(s - 1) * SECTOR + 212], ' ', 10);
    entero(f, s, 224, va->longitud * cm);
    byte(f, s, 226, cimentacion ? 1 : 0);
    // KIRVO's own figures
    entero(f, s, 189, va->seccion.b * mm);
    entero(f, s, 191, va->seccion.h * mm);
    entero(f, s, 193, va->longitud * mm);
    byte(f, s, 227, KIR_FAV_FORMA);
    // Absent bars store diameter 0, whatever the entry's diameter holds.
    entero(f, s, 228, va->inf.num > 0 ? va->inf.diam * mm : 0.);
    entero(f, s, 230, va->supIzq.num > 0 ? va->supIzq.diam * mm : 0.);
    entero(f, s, 232, va->supDer.num > 0 ? va->supDer.diam * mm : 0.);
    entero(f, s, 234, va->estr.diam * mm);
    entero(f, s, 236, va->estr.ramas);
    entero(f, s, 238, va->estr.sep * mm);
    entero(f, s, 240, va->armado.fallos);
    entero(f, s, 242, va->armado.lb * mm);
    entero(f, s, 244, va->armado.solape * mm);
    // Areas go from m2 to mm2, so 0.000804 m2 is stored as 804; anything above 65535 mm2
    // saturates.
    entero(f, s, 246, va->armado.asInf * mm2);
    entero(f, s, 248, va->armado.asSupIzq * mm2);
    entero(f, s, 250, va->armado.asSupDer * mm2);
    entero(f, s, 252, va->armado.aswS * mm2);
}

BOOL kir_graba_armvigas(const char *ruta, uint16_t numGrupos, const kir_grupo_arm_t *grupos, uint8_t criterio)
{
    // All limits are checked before anything is built or opened, so a refused job leaves an
    // existing file at ruta untouched.
    for (uint16_t g = 0; g < numGrupos; g++) {
        if (grupos[g].numPorticos > MAX_PORTICOS) {
            aviso_interno("Grupo %u: %u porticos no caben en %s", FALSO, (unsigned)g, (unsigned)grupos[g].numPorticos,
                          ruta);
            return FALSO;
        }
        for (uint16_t p = 0; p < grupos[g].numPorticos; p++)
            if (grupos[g].porticos[p].numVanos > MAX_VANOS) {
                aviso_interno("Grupo %u, portico %u: %u vanos no caben en %s", FALSO, (unsigned)g, (unsigned)(p + 1),
                              (unsigned)grupos[g].porticos[p].numVanos, ruta);
                return FALSO;
            }
    }
    std::string f((size_t)(1 + 4 * numGrupos) * SECTOR, '\0');
    entero(f, 1, 1, KIR_FAV_VERSION);
    entero(f, 1, 3, numGrupos);
    byte(f, 1, 59, criterio);
    // With two groups the tables start at sectors 2 and 6 and the first frame goes to sector 10.
    // From there sector runs on across frames and groups without restarting.
    int32_t sector = 4 * numGrupos + 2;   // the first frame sector
    for (uint16_t g = 0; g < numGrupos; g++) {
        const int32_t tabla = 4 * g + 2;
        entero(f, tabla, 1, grupos[g].numPorticos);
        for (uint16_t p = 0; p < grupos[g].numPorticos; p++) {
            const kir_portico_arm_t *pt = &grupos[g].porticos[p];
            // the span bytes run on through the group's four sectors
            const size_t pos = (size_t)(tabla - 1) * SECTOR + 2 + p;
            // Frame index 253 falls on the last byte of the table's first sector and 254 on the
            // first byte of the next, so no sector arithmetic is needed here.
            f[pos] = (char)pt->numVanos;
            // Makes room for the frame sector and its spans; a frame without spans still takes its
            // one sector.
            if (f.size() < (size_t)(sector + pt->numVanos) * SECTOR) f.resize((size_t)(sector + pt->numVanos) * SECTOR, '\0');
            byte(f, sector, 1, (uint8_t)pt->numVanos);
            for (uint16_t v = 0; v < pt->numVanos; v++) vano(f, sector + 1 + v, v + 1, &pt->vanos[v], g == 0);
            // A frame at sector 10 with three spans fills 11 to 13, so the next one starts at 14.
            sector += 1 + pt->numVanos;
        }
    }
    FILE *fich = lc_fopen(ruta, "wb", MODULO_FUENTE, __LINE__);
    lc_fwrite(f.data(), 1, f.size(), fich, MODULO_FUENTE, __LINE__);
    lc_fclose(fich);
    return CIERTO;
}

void kir_vano_de_armado(kir_vano_arm_t *v, const kir_armado_t *a, const kir_tablas_t *t)
{
    // Only the design and the chosen bars are set here; name, section, length, steel and series
    // must come from the caller.
    v->armado = *a;
    // An index that is negative or past its table means nothing was chosen and becomes an empty
    // entry, which the writer takes as none. The right end has its own table and count.
    v->inf = a->inf >= 0 && a->inf < t->numInf ? t->inf[a->inf] : kir_entrada_barras_t{0, 0.};
    v->supIzq = a->supIzq >= 0 && a->supIzq < t->numSup ? t->sup[a->supIzq] : kir_entrada_barras_t{0, 0.};
    v->supDer = a->supDer >= 0 && a->supDer < kir_num_sup_der(t) ? kir_sup_der(t)[a->supDer] : kir_entrada_barras_t{0, 0.};
    v->estr = a->estr >= 0 && a->estr < t->numEstr ? t->estr[a->estr] : kir_entrada_estribos_t{0., 0, 0.};
}

/* ---------------------------------------------------------------- EAV */

static void anyade(array_t *errores, uint16_t alineacion, uint16_t viga, uint8_t codigo, double valor,
                   uint16_t dato = 0)
{
    // Zeroed allocation leaves valorAuxiliar at 0. The record is not freed here, since the array
    // keeps the pointer for the later readers.
    errAV_t *e = (errAV_t *)mem_calloc(1, sizeof(errAV_t));
    e->alineacion = alineacion;
    e->viga = viga;
    e->codigo = codigo;
    e->valor = valor;
    e->dato = dato;
    arr_AnyadirPuntero(errores, e);
}

void kir_errores_vano(array_t *errores, uint16_t alineacion, uint16_t viga, const kir_armado_t *a)
{
    // A ratio that is not finite is recorded as 0, which the listing shows as an error without a
    // figure.
    const double c = std::isfinite(a->cociente) ? a->cociente : 0.;
    // The bits are tested independently, so one span can add several errors, all carrying the same
    // ratio where they carry one.
    if (a->fallos & KIR_FALLO_INF) anyade(errores, alineacion, viga, KIR_ERR_INF, c);
    if (a->fallos & KIR_FALLO_SUP) anyade(errores, alineacion, viga, KIR_ERR_SUP, c, 0);
    if (a->fallos & KIR_FALLO_SUP_DER) anyade(errores, alineacion, viga, KIR_ERR_SUP, c, 1);
    if (a->fallos & KIR_FALLO_CORTANTE) anyade(errores, alineacion, viga, KIR_ERR_ESTRIBOS, c);
    if (a->fallos & KIR_FALLO_TORSION) anyade(errores, alineacion, viga, KIR_ERR_TORSION, c);
    if (a->fallos & KIR_FALLO_ALMA) anyade(errores, alineacion, viga, KIR_ERR_ALMA, 0.);
    if (a->fallos & KIR_FALLO_MAXIMA) anyade(errores, alineacion, viga, KIR_ERR_MAXIMA, 0.);
    if (a->fallos & KIR_FALLO_FLECHA) anyade(errores, alineacion, viga, KIR_ERR_FLECHA, a->esbeltez);
}

void kir_graba_eav(const char *ruta, uint16_t numGrupos, array_t *const *errores)
{
    FILE *f = lc_fopen(ruta, "wb", MODULO_FUENTE, __LINE__);
    lc_fwrite("@@", 1, 2, f, MODULO_FUENTE, __LINE__);
    bin_graba_ushort(FORMATO_FEAV, f);
    // With no groups the file still gets one offset, 0, for group 0; the test g < numGrupos below
    // keeps errores from being read then.
    const uint16_t ultimo = numGrupos > 0 ? numGrupos - 1 : 0;
    bin_graba_ushort(ultimo, f);
    // The offsets precede the lists, so they are worked out from the sizes: 6 header bytes, 4 per
    // group, then 2 + 15 per record. With two groups holding 2 and 1 errors the lists start at 14
    // and 46.
    int32_t pos = 6 + 4 * (ultimo + 1);
    for (uint16_t g = 0; g <= ultimo; g++) {
        const uint32_t n = g < numGrupos && errores[g] != NULL ? arr_GetNumElementos(errores[g]) : 0;
        bin_graba_long(n > 0 ? pos : 0, f);
        if (n > 0) pos += 2 + 15 * (int32_t)n;
    }
    for (uint16_t g = 0; g < numGrupos; g++) {
        const uint32_t n = errores[g] != NULL ? arr_GetNumElementos(errores[g]) : 0;
        // Groups without errors write nothing, matching the offset 0 above; both loops must keep
        // the same order and sizes or the offsets go wrong.
        if (n == 0) continue;
        bin_graba_ushort((uint16_t)n, f);
        for (uint32_t i = 0; i < n; i++) {
            const errAV_t *e = (const errAV_t *)arr_GetPuntero(errores[g], i);
            bin_graba_ushort(e->alineacion, f);
            bin_graba_ushort(e->viga, f);
            bin_graba_double(e->valor, f);
            bin_graba_byte(e->codigo, f);
            bin_graba_byte(e->valorAuxiliar, f);
            bin_graba_byte((BYTE)e->dato, f);
        }
    }
    lc_fclose(f);
}

/* ---------------------------------------------------------------- MOSERR.TXT */

BOOL kir_lista_moserr(int grupo, const array_t *errores)
{
    const uint32_t n = errores != NULL ? arr_GetNumElementos(errores) : 0;
    uint16_t maxAli = 0;
    for (uint32_t i = 0; i < n; i++) {
        const errAV_t *e = (const errAV_t *)arr_GetPuntero(errores, i);
        if (e->alineacion > maxAli) maxAli = e->alineacion;
    }
    // Alignments count from 1, so a maximum of 0 means there is nothing to list and not even the
    // heading is written.
    if (maxAli == 0) return FALSO;
    moe_escribe("", CIERTO);
    moe_escribe_mensaje(468, grupo);
    char *viga = msg_expande("#470#");
    // The array is scanned once per alignment, which lists the errors by ascending alignment while
    // keeping their stored order within each.
    for (uint16_t ali = 1; ali <= maxAli; ali++) {
        BOOL cabecera = FALSO;
        for (uint32_t i = 0; i < n; i++) {
            const errAV_t *e = (const errAV_t *)arr_GetPuntero(errores, i);
            if (e->alineacion != ali) continue;
            // The alignment's heading waits for its first error, so alignments without errors
            // leave no trace.
            if (!cabecera) moe_escribe_mensaje(469, ali), cabecera = CIERTO;
            char *t = errvig_texto(e->codigo, e->dato);
            char *linea = e->valor != 0. ? cad_formato("    %s %d: %s: %.2f", viga != NULL ? viga : "", e->viga,
                                                       t != NULL ? t : "", e->valor)
                                         : cad_formato("    %s %d: %s", viga != NULL ? viga : "", e->viga,
                                                       t != NULL ? t : "");
            moe_escribe(linea, CIERTO);
            cad_libera(linea);
            if (t != NULL) cad_libera(t);
        }
    }
    msg_libera(viga);
    return CIERTO;
}
