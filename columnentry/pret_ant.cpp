// pret_ant.cpp - the prestressed options of the old options archive (see
// pret_ant.h).
#define MODULO_FUENTE "pret_ant (VU2DAV)"

#include "pret_ant.h"

#include <cmath>
#include <cstring>

#include "datmater.h"
#include "opccalc.h"
#include "veassert.h"
#include "velkb2c.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// Reads the prestressed options of the old archive into a pretensadas_t. pret_ant_lee finds or
// opens the archive, gets the family count only after sectores_en_archivo accepts the extent, and
// lets lee_registro fill a local record. That record reaches the caller when complete; otherwise
// libera_familias frees whatever was allocated. Materials are stored as strengths with their
// safety factors, so they are matched to the nearest entry of DatMater, which must be loaded
// beforehand.
#define PRET_FICHERO "OPCION  "
#define PRET_MAX_TIPOS 19

// The first of n materials whose design strength resistencia(i) / gamma(i)
// is nearest to s / f.
template <typename R, typename G> static uint16_t mas_cercano(uint16_t n, double s, double f, R resistencia, G gamma)
{
    // A factor of zero or less means the strength is compared undivided, here and for the catalog
    // entry; s = 500 with f = 1.15 looks for 434.8.
    const double buscado = f > 0.0 ? s / f : s;
    uint16_t mejor = 0;
    double dif = HUGE_VAL;
    for (uint16_t i = 0; i < n; i++) {
        const double g = gamma(i), d = std::fabs((g > 0.0 ? resistencia(i) / g : resistencia(i)) - buscado);
        // The strict comparison keeps the earliest entry on a tie.
        if (d < dif) dif = d, mejor = i;
    }
    // With n = 0 this is still 0, which is no valid index, so lee_registro checks the material
    // counts before it searches.
    return mejor;
}

static uint16_t acero_mas_cercano(double s, double f)
{
    return mas_cercano(DatMater.numAceros, s, f, [](uint16_t i) { return DatMater.acero[i].fyk; },
                       [](uint16_t i) { return DatMater.acero[i].gamma_s; });
}

static uint16_t hormigon_mas_cercano(double s, double f)
{
    return mas_cercano(DatMater.numHorms, s, f, [](uint16_t i) { return DatMater.hormigon[i].fck; },
                       [](uint16_t i) { return DatMater.hormigon[i].gamma_c; });
}

// The first diameter of the steel's series nearest to mm; numDiams when none.
static uint16_t diametro_mas_cercano(uint16_t acero, double mm, uint16_t *numDiams)
{
    *numDiams = 0;
    // The count stays 0 on this path, so the returned 0 fails the caller's index < numDiams test.
    if (acero >= DatMater.numAceros || DatMater.acero[acero].serie >= DatMater.numSeries) return 0;
    const serie_diametros_t *s = &DatMater.serie[DatMater.acero[acero].serie];
    *numDiams = s->numDiams;
    uint16_t mejor = 0;
    double dif = HUGE_VAL;
    for (uint16_t i = 0; i < s->numDiams; i++) {
        const double d = std::fabs(s->diam[i].diametro_mm - mm);
        if (d < dif) dif = d, mejor = i;
    }
    return mejor;
}

static double lee(uint16_t sector, uint16_t offset, uint32_t bytes)
{
    double v = 0.0;
    b2c_lee_dato(&v, sector, offset, bytes, B2C_DOUBLE);
    return v;
}

static char *lee_nombre(uint16_t sector, uint16_t offset, uint32_t bytes)
{
    // The callers ask for 6 and 4 bytes; a longer field would need a larger buffer.
    char s[8];
    b2c_lee_dato(s, sector, offset, bytes, B2C_CADENA_BLANCOS);
    // The copy belongs to the family or type that stores it, and libera_familias releases it.
    return cad_duplica(s);
}

// Accepts a half-filled record: the arrays come zeroed from mem_calloc, so names and type lists
// not reached yet are null and are skipped.
static void libera_familias(pretensadas_t *p)
{
    for (uint16_t i = 0; p->familia != NULL && i < p->num_familias; i++) {
        familia_pretensada_t *f = &p->familia[i];
        if (f->nombre != NULL) cad_libera(f->nombre);
        for (uint16_t t = 0; f->tipo != NULL && t < f->num_tipos; t++)
            if (f->tipo[t].nombre != NULL) cad_libera(f->tipo[t].nombre);
        if (f->tipo != NULL) mem_free(f->tipo);
    }
    if (p->familia != NULL) mem_free(p->familia);
    p->familia = NULL;
    p->num_familias = 0;
}

// Reads the record into r; FALSO (r's arrays freed) when it is refused.
static BOOL lee_registro(pretensadas_t *r, uint16_t num_familias)
{
    r->tension_rotura = lee(1, 199, 2);
    r->limite_elastico = lee(1, 201, 2);
    // Factors are stored in hundredths: 115 gives 1.15.
    r->coef_seguridad = lee(1, 203, 2) / 100.0;
    const double s = lee(1, 205, 2), f = lee(1, 207, 2) / 100.0;
    ASERTO(DatMater.numAceros > 0);
    if (DatMater.numAceros == 0) return FALSO;
    r->indAceroEstr = acero_mas_cercano(s, f);
    uint16_t numDiams;
    r->indDiamMinEstr = diametro_mas_cercano(r->indAceroEstr, lee(1, 209, 1), &numDiams);
    ASERTO(r->indDiamMinEstr < numDiams);
    if (r->indDiamMinEstr >= numDiams) return FALSO;
    r->sep_max_estribos = lee(1, 210, 1) / 100.0;

    // Set together with the array and before any family is read, so that a refusal midway still
    // frees every family already filled.
    r->num_familias = num_familias;
    r->familia = (familia_pretensada_t *)mem_calloc(num_familias, sizeof(familia_pretensada_t));
    for (uint16_t n = 1; n <= num_familias; n++) {
        familia_pretensada_t *fa = &r->familia[n - 1];
        // Family 1 is in sector 32, family 2 in sector 33, and so on.
        const uint16_t sector = (uint16_t)(31 + n);
        fa->nombre = lee_nombre(sector, 1, 6);
        // Stored in steps of 5 thousandths: 20 gives 0.1.
        fa->alma = lee(sector, 7, 1) * 5 / 1000;
        fa->canto_tacon = lee(sector, 8, 1) * 5 / 1000;
        fa->descuelgue = lee(sector, 9, 1) * 5 / 1000;
        const double sh = lee(sector, 10, 2), fh = lee(sector, 12, 1) / 100.0;
        ASERTO(DatMater.numHorms > 0);
        if (DatMater.numHorms == 0) return FALSO;
        fa->indHorm = hormigon_mas_cercano(sh, fh);
        const uint16_t num_tipos = (uint16_t)lee(sector, 20, 1);
        // Each type takes 8 bytes from offset 22. Type 19 ends at 173, but a type 20 would reach
        // 181, where sep_bovedillas begins.
        if (num_tipos > PRET_MAX_TIPOS) {
            aviso_interno("La familia %u de pretensadas del archivo antiguo tiene %u tipos y caben %u: "
                          "no se toman sus opciones",
                          FALSO, (unsigned)n, (unsigned)num_tipos, (unsigned)PRET_MAX_TIPOS);
            return FALSO;
        }
        fa->sep_bovedillas = lee(sector, 181, 2) / 1000.0;
        fa->num_tipos = num_tipos;
        fa->tipo = num_tipos > 0 ? (tipo_pretensada_t *)mem_calloc(num_tipos, sizeof(tipo_pretensada_t)) : NULL;
        for (uint16_t t = 1; t <= num_tipos; t++) {
            tipo_pretensada_t *ti = &fa->tipo[t - 1];
            ti->nombre = lee_nombre(sector, (uint16_t)(8 * t + 14), 4);
            ti->area_activa_mm2 = lee(sector, (uint16_t)(8 * t + 18), 2);
            ti->fck_destesar = lee(sector, (uint16_t)(8 * t + 20), 2);
            // The minimum counts lie apart from the 8-byte entries, one byte a type from offset
            // 183.
            ti->num_min_bovedillas = (uint16_t)lee(sector, (uint16_t)(t + 182), 1);
        }
    }
    return CIERTO;
}

// Whether the record's sectors up to the count (and those of num_familias
// families) lie inside the archive; a report when they do not.
static BOOL sectores_en_archivo(uint16_t b, uint16_t num_familias)
{
    // The size is found by seeking to the end, so the read position is saved first and put back.
    FILE *f = b2c_area();
    const int32_t actual = lc_ftell(f);
    lc_fseek(f, 0, SEEK_END);
    const int32_t tam = lc_ftell(f);
    lc_fseek(f, actual, SEEK_SET);
    // With b = 10 and 3 families the archive must hold 10 + 33 + 2 = 45 sectors. Counts of 0 and 1
    // need the same 43, since the family count is itself in sector 32, the first family's.
    const int64_t fin = ((int64_t)b + 33 + (num_familias > 1 ? num_familias - 1 : 0)) * B2C_TAM_SECTOR;
    if (fin <= tam) return CIERTO;
    aviso_interno("El archivo %s acaba antes de sus opciones de pretensadas (%u familias): no se toman", FALSO,
                  B2C_FICHERO_AREA, (unsigned)num_familias);
    return FALSO;
}

// Returns CIERTO only when a whole record was read; the caller then owns its names and arrays.
// Otherwise *pretensadas is left untouched. Earlier contents are overwritten without being freed.
BOOL pret_ant_lee(pretensadas_t *pretensadas)
{
    ASERTO_PUNTERO(pretensadas);
    if (pretensadas == NULL) return FALSO;

    // 1. the archive: the one open, or the installation's
    char seleccionado[16] = "";
    const BOOL abierto = b2c_area() != NULL ? CIERTO : FALSO;
    if (abierto) {
        // The name is copied before another record is selected, because the last step needs it to
        // restore the selection. Copying one byte less than the zeroed buffer keeps the
        // terminator.
        strncpy(seleccionado, b2c_nombre_fichero(), sizeof seleccionado - 1);
    } else {
        if (!vdir_existe_fichero(B2C_FICHERO_AREA)) return FALSO;
        b2c_abre_area(B2C_FICHERO_AREA);
    }

    // 2. to 7. the record, read aside (an archive without it has no prestressed data)
    uint16_t num_familias = 0;
    if (b2c_existe_fichero(PRET_FICHERO)) {
        const uint16_t b = b2c_selecciona_fichero(PRET_FICHERO);
        // an entry at sector 0 holds no data; its count must lie in the archive
        if (b != 0 && sectores_en_archivo(b, 0)) num_familias = (uint16_t)lee(32, 256, 1);
        // Checked again now that the count is known, as each family beyond the first needs one
        // more sector.
        if (num_familias > 0 && !sectores_en_archivo(b, num_familias)) num_familias = 0;
    }
    pretensadas_t r;
    memset(&r, 0, sizeof r);
    const BOOL leido = num_familias > 0 && lee_registro(&r, num_familias);
    if (leido) {
        *pretensadas = r;
    } else {
        // Also reached when nothing was read; r is then all zeros and there is nothing to free.
        libera_familias(&r);
    }

    // 8. the archive as it was
    if (abierto) {
        // An empty name means that nothing was selected on entry.
        if (seleccionado[0] != '\0') b2c_selecciona_fichero(seleccionado);
        else b2c_deselecciona();
    } else {
        b2c_cierra_area();
    }
    return leido;
}
