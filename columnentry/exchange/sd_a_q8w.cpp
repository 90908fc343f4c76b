// sd_a_q8w.cpp - an old-format job brought over (see sd_a_q8w.h).
// Mended: the old tables' conversion report was shown without the file
// name the scroll box asks for, which stopped on an assertion whenever a
// report had to be shown; it is shown under its own file name.
#define MODULO_FUENTE "sd_a_q8w (ENTPIL2)"
#include "sd_a_q8w.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "acciones.h"
#include "asigcce.h"
#include "combinac.h"
#include "convers.h"
#include "acerolam.h"
#include "datcalc.h"
#include "datmater.h"
#include "datsismo.h"
#include "dgobrasd.h"
#include "dlginfo.h"
#include "dlgscrol.h"
#include "dobr.h"
#include "ep2menu.h"
#include "entpil.h"
#include "obcmb.h"
#include "obra.h"
#include "obragrup.h"
#include "obranom.h"
#include "obramat.h"
#include "obrapil.h"
#include "obrapunt.h"
#include "piezas.h"
#include "placas.h"
#include "redib_ep.h"
#include "sdpilar.h"
#include "selobra.h"
#include "sismotab.h"
#include "veassert.h"
#include "velkb2c.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

#define SDQ_MAX_GRUPOS 28     // seven a sector, in the four sectors before the loads
// With 29 floors the block holds 30 entries, 17 * 30 = 510 bytes; a thirtieth floor would end at
// 527, past the two sectors.
#define SDQ_MAX_PLANTAS 29    // 17 bytes a floor after the foundation's, in 512
// The combination types are single bytes, read from offset 209 onwards. The count is checked
// against MAX_CCE as well, because the job's table has that size.
#define SDQ_MAX_CCE 8
#define SDQ_VNT_BRASIL 5
#define SDQ_VNT_PARAGUAY 7

namespace {

// The sub-file being read: its first sector and the area's sectors.
struct area_t {
    // The value b2c_selecciona_fichero gives; sector numbers used by the readers count from it.
    uint16_t s0 = 0;
    // Whole sectors in the entire archive, not in the sub-file, so it bounds absolute sector
    // numbers.
    uint32_t sectores = 0;
    // A copy of the base kept by the archive reader, so that cabe can work out where a field
    // falls. Both change together only through fija_base and fija_offset_base; setting the
    // reader's base directly would leave the check looking at another place.
    uint16_t base = 0, offset_base = 0;
    // Stays set until s_area is reset. The readers return zero or an empty text meanwhile, so a
    // caller can read a run of fields and test this once, before it relies on them.
    BOOL mal = FALSO;      // a field beyond the file was asked for
};
area_t s_area;

// Clears the offset base too, so an offset has to be set after the sector, never before it.
void fija_base(uint16_t n)
{
    s_area.base = n;
    s_area.offset_base = 0;
    b2c_fija_sector_base(n);
    b2c_fija_offset_base(0);
}

// Added to the field offsets, which count from 1: with a base of 36, field offset 1 is the 37th
// byte of the sector.
void fija_offset_base(uint16_t n)
{
    s_area.offset_base = n;
    b2c_fija_offset_base(n);
}

// Whether the field lies inside one sector of the file (the archive's
// reader ends the program on a short read).
BOOL cabe(uint32_t sector, uint32_t offset, uint32_t bytes)
{
    // Three parts add up: the sub-file's start, the current base and the sector the caller gives
    // relative to that base.
    const uint32_t abs = (uint32_t)s_area.s0 + s_area.base + sector;
    const uint32_t off = (uint32_t)s_area.offset_base + offset;
    // Offsets run from 1 to the sector size. With 256-byte sectors, two bytes at 255 end at 256
    // and fit; two bytes at 256 would end at 257 and are refused, even if the next sector exists.
    if (abs >= s_area.sectores || off < 1 || off + bytes - 1 > B2C_TAM_SECTOR) {
        s_area.mal = CIERTO;
        return FALSO;
    }
    return CIERTO;
}

// Gives the text up to the first NUL without trailing blanks; leading blanks stay. A field outside
// the file gives an empty text and sets s_area.mal.
std::string texto(uint16_t sector, uint16_t offset, uint16_t bytes)
{
    if (!cabe(sector, offset, bytes)) return "";
    // One zeroed byte more than the field; the strnlen below stops at the field's length when it
    // holds no NUL.
    std::vector<char> b(bytes + 1u, '\0');
    b2c_lee_dato(b.data(), sector, offset, bytes, B2C_CADENA);
    std::string s(b.data(), strnlen(b.data(), bytes));
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

// A field outside the file gives NUL, which equals none of the letters the callers compare with.
char caracter(uint16_t sector, uint16_t offset)
{
    if (!cabe(sector, offset, 1)) return '\0';
    char c[2] = {0, 0};
    b2c_lee_dato(c, sector, offset, 1, B2C_CADENA);
    return c[0];
}

// The value passes through uint16_t, so a two-byte field with its top bit set comes back as 32768
// or more and not as a negative number. The byte order is left to the reader, unlike in crudo16.
unsigned entero(uint16_t sector, uint16_t offset, uint16_t bytes)
{
    if (!cabe(sector, offset, bytes)) return 0;
    int16_t v = 0;
    b2c_lee_dato(&v, sector, offset, bytes, B2C_SHORT);
    return (uint16_t)v;
}

// A number written as text. It is signed, so callers that use it as a count must also reject
// negative values.
int digitos(uint16_t sector, uint16_t offset, uint16_t bytes)
{
    if (!cabe(sector, offset, bytes)) return 0;
    int16_t v = 0;
    b2c_lee_dato(&v, sector, offset, bytes, B2C_TEXTO_SHORT);
    return v;
}

double decimal(uint16_t sector, uint16_t offset, uint16_t bytes)
{
    if (!cabe(sector, offset, bytes)) return 0.0;
    double v = 0.0;
    b2c_lee_dato(&v, sector, offset, bytes, B2C_TEXTO_DOUBLE);
    return v;
}

// Takes fields of one or two bytes and leaves the conversion from hundredths to the reader.
double centesimas(uint16_t sector, uint16_t offset, uint16_t bytes)
{
    if (!cabe(sector, offset, bytes)) return 0.0;
    double v = 0.0;
    b2c_lee_dato(&v, sector, offset, bytes, B2C_CENTESIMAS);
    return v;
}

// Takes the two bytes unconverted and joins them low byte first: 0x2C, 0x01 gives 300.
unsigned crudo16(uint16_t sector, uint16_t offset)
{
    if (!cabe(sector, offset, 2)) return 0;
    unsigned char b[2] = {0, 0};
    b2c_lee_dato(b, sector, offset, 2, B2C_BYTES);
    return (unsigned)b[0] | ((unsigned)b[1] << 8);
}

// A refusal: the message of the mode's catalog, and FALSO.
BOOL rehusa(const char *ref, const char *a = "")
{
    // Showing the message and returning FALSO in one call lets a reader leave with "return
    // rehusa(...)".
    aviso_interno(ref, FALSO, a);
    return FALSO;
}

// The figures of the general sector, filled and range-checked in lee_obra before the other readers
// use them as loop limits and sector numbers.
struct general_t {
    std::string nombre8;
    int numPlantas = 0, numGrupos = 0, numPilares = 0;
    // Base sectors of the group records (G) and of the floor block (P), relative to the sub-file.
    unsigned G = 0, P = 0;
};

/* ---------------------------------------------------------------- groups and floors */

BOOL sdq_lee_grupos(obra_t *obra, const general_t &gen, std::vector<double> *primer_real)
{
    // The groups are first read whole into these lists and inserted only after the checks, so a
    // refusal here leaves the job without new groups or floors.
    std::vector<unsigned> plantas;
    std::vector<std::string> nombres;
    std::vector<double> muertas, uso;
    unsigned suma = 0;
    for (int g = 0; g < gen.numGrupos; g++) {
        // Seven records of 36 bytes fill 252 bytes of a sector. Group index 9 is therefore in
        // sector G + 1, with offset base 72.
        fija_base((uint16_t)(gen.G + g / 7));
        fija_offset_base((uint16_t)((g % 7) * 36));
        nombres.push_back(texto(0, 1, 31));
        plantas.push_back(entero(0, 32, 1));
        // Handed back to the caller as well as stored in the group, because sdq_lee_plantas adds
        // it to the height of each floor of the group.
        primer_real->push_back(centesimas(0, 35, 2));
        // The loads are in the fifth sector, six bytes a group. Changing the sector also drops the
        // record's offset base, which would otherwise shift these fields.
        fija_base((uint16_t)(gen.G + 4));
        uso.push_back(centesimas(0, (uint16_t)(6 * g + 1), 2));
        muertas.push_back(centesimas(0, (uint16_t)(6 * g + 5), 2));
        if (s_area.mal) return rehusa("#9750#", gen.nombre8.c_str());
        // A group without floors would have nothing to stand for in the job, and the later walk
        // from floors to groups counts on real floor numbers.
        if (plantas.back() == 0) return rehusa("#9751#", gen.nombre8.c_str());
        suma += plantas.back();
    }
    // The groups' floors must add up to the announced total. Later loops run to numPlantas over
    // obra->planta, and the group index in sdq_lee_plantas stays inside primer_real only while the
    // two agree.
    if (suma != (unsigned)gen.numPlantas) return rehusa("#769#");
    for (int g = 0; g < gen.numGrupos; g++) {
        grupo_t gr{};
        gr.numPlantas = (uint16_t)plantas[g];
        gr.valor_1 = (*primer_real)[g];
        gr.cargasMuertas = muertas[g];
        gr.sobrecargaUso = uso[g];
        // A job without seismic data gives its groups and floors a NULL here too.
        gr.sismo = obra->sismo != NULL ? datsismo_crea_grupo(obra->sismo) : NULL;
        gr.desplRotulos = desrot_crea();
        // floors first: a group is inserted over floors the job holds
        for (unsigned k = 0; k < plantas[g]; k++) {
            planta_t p{};
            p.horm_pilares_y_pantallas = obra->horm_pilares_y_pantallas;
            p.horm_adicional = obra->horm_adicional;
            // Starting values only; sdq_lee_pandeo sets the first two coefficients of each floor
            // afterwards.
            obra_copia_coeficientes(p.coefPilaresHorm, obra->coefPilaresHorm);
            obra_copia_coeficientes(p.coefPilaresAcero, obra->coefPilaresAcero);
            p.anchoVientoX = p.anchoVientoY = 0.0;
            p.sismo = obra->sismo != NULL ? datsismo_crea_planta(obra->sismo) : NULL;
            // Inserted at index numPlantas, that is, at the end, so the floors keep the file's
            // order.
            obra_inserta_planta(obra, obra->numPlantas, &p);
            if (p.sismo != NULL) datsismo_libera_planta(&p.sismo);
        }
        obra_inserta_grupo(obra, obra->numGrupos, &gr);
        // The local group's seismic data and label offsets were made for the insertion and are
        // released once it is done.
        datsismo_libera_grupo(&gr.sismo);
        desrot_libera(gr.desplRotulos);
        // Only groups of more than one floor get a name of their own. Names are set by a number
        // that counts from 1, hence g + 1.
        if (plantas[g] > 1 && !nombres[g].empty()) obra_pon_nombre_grupo(obra, (uint16_t)(g + 1), nombres[g].c_str());
    }
    return CIERTO;
}

// The floor block: sectors P and P + 1 as 512 bytes from position 0.
unsigned byte_bloque(unsigned pos) { return entero((uint16_t)(pos / B2C_TAM_SECTOR), (uint16_t)(pos % B2C_TAM_SECTOR + 1), 1); }
// Goes byte by byte because a 15-byte name may cross from one sector to the next, which cabe
// refuses for a single field. The entry at position 255 has its first character in byte 256 of
// sector P and the second in byte 1 of P + 1.
std::string texto_bloque(unsigned pos, unsigned n)
{
    std::string t;
    for (unsigned k = 0; k < n; k++) t += (char)byte_bloque(pos + k);
    t = t.substr(0, strnlen(t.c_str(), n));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// Needs the groups and floors that sdq_lee_grupos inserted; it fills them in and creates none.
BOOL sdq_lee_plantas(obra_t *obra, const general_t &gen, const std::vector<double> &primer_real)
{
    fija_base((uint16_t)gen.P);
    // Entry 0 of the block belongs to the foundation; it is kept until the end so that a refusal
    // sets no foundation name.
    const std::string cim = texto_bloque(0, 15);
    uint16_t g = 0, en_grupo = 0;
    for (int i = 0; i < gen.numPlantas; i++) {
        // Floor i uses entry i + 1: floor 0 starts at byte 17 and floor 28 at 493, ending at 509.
        const unsigned pos = 17u * (unsigned)(i + 1);
        const std::string nombre = texto_bloque(pos, 15);
        // The high byte comes first here: bytes 1 and 44 make 300, a height of 3.00.
        const double altura = ((byte_bloque(pos + 15) << 8) | byte_bloque(pos + 16)) / 100.0;
        planta_t *p = &obra->planta[i];
        // Moves on to the next group once the current one has had its floors. With groups of 2 and
        // 3 floors, floors 0 and 1 fall in group 0 and floors 2 to 4 in group 1.
        while (g < obra->numGrupos && en_grupo >= obra->grupo[g].numPlantas) {
            g++;
            en_grupo = 0;
        }
        en_grupo++;
        // The job's height is the stored one plus the group's extra value: 3.00 with 0.25 gives
        // 3.25.
        p->altura = altura + primer_real[g];
        // The wind widths are in the sector after the two of the block, eight bytes a floor, of
        // which the first four are used.
        p->anchoVientoX = centesimas(2, (uint16_t)(8 * i + 1), 2);
        p->anchoVientoY = centesimas(2, (uint16_t)(8 * i + 3), 2);
        if (s_area.mal) return rehusa("#9750#", gen.nombre8.c_str());
        // A blank name leaves the floor with the name it already has.
        if (!nombre.empty()) obra_pon_nombre_planta(obra, (uint16_t)(i + 1), nombre.c_str());
    }
    if (!cim.empty()) obra_pon_nombre_cimentacion(obra, cim.c_str());
    return CIERTO;
}

// Buckling coefficients for each floor, the same pair for concrete and steel columns.
BOOL sdq_lee_pandeo(obra_t *obra, const general_t &gen)
{
    // Column c is in sector 8 + c, so this is the sector right after the last column: with 12
    // columns, numbered 0 to 11, it is sector 20.
    fija_base((uint16_t)(gen.numPilares + 8));
    // Only the value 1 means that coefficients are stored; with any other value the floors get 1.0
    // in both directions.
    const unsigned hay = entero(0, 31, 1);
    for (int i = 0; i < gen.numPlantas; i++) {
        double x = 1.0, y = 1.0;
        if (hay == 1) {
            x = centesimas(0, (uint16_t)(4 * i + 32), 2);
            y = centesimas(0, (uint16_t)(4 * i + 34), 2);
        }
        planta_t *p = &obra->planta[i];
        p->coefPilaresHorm[0] = p->coefPilaresAcero[0] = x;
        p->coefPilaresHorm[1] = p->coefPilaresAcero[1] = y;
    }
    if (s_area.mal) return rehusa("#9750#", gen.nombre8.c_str());
    // The job's own coefficients follow its first floor, which exists because lee_obra refuses a
    // job of no floors.
    obra_copia_coeficientes(obra->coefPilaresHorm, obra->planta[0].coefPilaresHorm);
    obra_copia_coeficientes(obra->coefPilaresAcero, obra->planta[0].coefPilaresAcero);
    return CIERTO;
}

/* ---------------------------------------------------------------- wind */

int mapa(unsigned v, std::initializer_list<std::pair<unsigned, int>> tabla)
{
    // Codes missing from the table give 0, so an unknown value in the file falls back to the first
    // choice instead of stopping the import.
    for (const auto &[de, a] : tabla)
        if (v == de) return a;
    return 0;
}

// Runs after sdq_lee_plantas, since the floors' wind widths decide which directions remain active.
BOOL sdq_lee_viento(obra_t *obra, const general_t &gen)
{
    fija_base(2);
    // The upper limits keep the loop below inside tipos, which has MAX_CCE entries.
    const int n = digitos(0, 6, 1);
    if (n < 0 || n > SDQ_MAX_CCE || n > MAX_CCE) return rehusa("#9750#", gen.nombre8.c_str());
    // each entry a combination type -2..4 of the assignment
    signed char tipos[MAX_CCE] = {0};
    for (int e = 0; e < n; e++) {
        // The byte holds the type plus 3: 1 means -2 and 7 means 4. A field outside the file reads
        // as 0, gives -3 and is refused as well.
        const int t = (int)(unsigned char)caracter(0, (uint16_t)(209 + e)) - 3;
        if (t < -2 || t > 4) return rehusa("#9750#", gen.nombre8.c_str());
        tipos[e] = (signed char)t;
    }
    // The new assignment is filled up to MAX_CCE, with 0 from entry n onwards, before the job's
    // old one is released and replaced.
    asigCCE_t *a = asigcce_crea(n);
    for (int e = 0; e < MAX_CCE; e++) a->tipoCCE[e] = tipos[e];
    if (obra->asigCCE != NULL) asigcce_libera(obra->asigCCE);
    obra->asigCCE = a;

    viento_t *v = &obra->viento;
    // The tests run from weakest to strongest: each later flag replaces the code set by an earlier
    // one, and a known letter at offset 90 replaces them all. With no flag set the code stays 0,
    // no wind.
    int codigo = 0;
    if (caracter(0, 4) == 'S') codigo = VNT_NTE;
    if (caracter(0, 13) == 'S') codigo = VNT_RSA;
    if (caracter(0, 17) == 'S') codigo = VNT_CIRSOC;
    switch (caracter(0, 90)) {
    case 'S': codigo = VNT_ITALIA; break;
    case 'B': codigo = SDQ_VNT_BRASIL; break;
    case 'U': codigo = VNT_URUGUAY; break;
    case 'P': codigo = SDQ_VNT_PARAGUAY; break;
    default: break;
    }
    v->viento = codigo;
    // Both directions start active; the tests below only switch them off.
    v->viento_x = v->viento_y = CIERTO;
    switch (codigo) {
    case VNT_NTE: {
        const char z = caracter(0, 23);
        v->viento_NTE.zona = z == 'X' ? 1 : z == 'Y' ? 2 : z == 'Z' ? 3 : 0;
        v->viento_NTE.situacion = caracter(0, 24) == 'E' ? 1 : 0;
        break;
    }
    case VNT_RSA:
        v->viento_RSA.zona = caracter(0, 23) == 'B' ? 1 : 0;
        // Here '1' selects 0 and any other character 1, the reverse of the zone test above.
        v->viento_RSA.rugosidad = caracter(0, 24) == '1' ? 0 : 1;
        break;
    case VNT_CIRSOC:
        v->viento_CIRSOC.velocidad = centesimas(0, 19, 2);
        v->viento_CIRSOC.coef_velocidad = centesimas(0, 21, 1);
        // The file holds twice the value: a stored 200 reads as 2.0 and becomes 1.0.
        v->viento_CIRSOC.rugosidad = centesimas(0, 22, 1) / 2.0;
        break;
    case SDQ_VNT_BRASIL:
    case SDQ_VNT_PARAGUAY: {
        // Both codes share one structure and one layout in the file; only the destination differs.
        viento_codigo_t *c = codigo == SDQ_VNT_BRASIL ? &v->viento_BRASIL : &v->viento_PARAGUAY;
        c->velocidad_basica = centesimas(0, 19, 2);
        c->categoria = mapa(entero(0, 22, 1), {{2, 1}, {3, 2}, {4, 3}, {5, 4}});
        c->clase = mapa(entero(0, 256, 1), {{2, 1}, {3, 2}});
        c->factor_estadistico = centesimas(0, 92, 2);
        c->factor_topografico_mas_x = centesimas(0, 94, 1);
        c->factor_topografico_menos_x = centesimas(0, 95, 1);
        c->factor_topografico_mas_y = centesimas(0, 96, 1);
        c->factor_topografico_menos_y = centesimas(0, 255, 1);
        // A direction is dropped only when the factors of both its senses are zero; a single
        // nonzero one keeps it.
        if (c->factor_topografico_mas_x == 0.0 && c->factor_topografico_menos_x == 0.0) v->viento_x = FALSO;
        if (c->factor_topografico_mas_y == 0.0 && c->factor_topografico_menos_y == 0.0) v->viento_y = FALSO;
        break;
    }
    case VNT_URUGUAY: {
        viento_URUGUAY_t *u = &v->viento_URUGUAY;
        u->velocidad = centesimas(0, 19, 2);
        u->factor_velocidad_1 = centesimas(0, 21, 1);
        u->categoria = mapa(entero(0, 22, 1), {{2, 1}, {3, 2}, {4, 3}});
        u->factor_velocidad_2 = centesimas(0, 256, 1);
        u->cota_base = centesimas(0, 92, 2);
        // This factor has no direction of its own, so a zero switches off both.
        if (u->factor_velocidad_1 == 0.0) v->viento_x = v->viento_y = FALSO;
        break;
    }
    default: break;
    }
    // With no wind code the coefficients and widths are not looked at, and both directions stay
    // marked as active.
    if (codigo != 0) {
        v->coef_mas_x = centesimas(0, 25, 1);
        v->coef_menos_x = centesimas(0, 26, 1);
        v->coef_mas_y = centesimas(0, 27, 1);
        v->coef_menos_y = centesimas(0, 28, 1);
        if (v->coef_mas_x == 0.0 && v->coef_menos_x == 0.0) v->viento_x = FALSO;
        if (v->coef_mas_y == 0.0 && v->coef_menos_y == 0.0) v->viento_y = FALSO;
        // A direction also needs a width on at least one floor; one nonzero floor is enough.
        BOOL hay_x = FALSO, hay_y = FALSO;
        for (uint16_t i = 0; i < obra->numPlantas; i++) {
            if (obra->planta[i].anchoVientoX != 0.0) hay_x = CIERTO;
            if (obra->planta[i].anchoVientoY != 0.0) hay_y = CIERTO;
        }
        if (!hay_x) v->viento_x = FALSO;
        if (!hay_y) v->viento_y = FALSO;
        // When no direction is left the user is told, and the wind is set to the same state as a
        // job without it: code 0 with both directions marked.
        if (!v->viento_x && !v->viento_y) {
            aviso_interno("#770#", FALSO);
            v->viento = 0;
            v->viento_x = v->viento_y = CIERTO;
        }
    }
    if (s_area.mal) return rehusa("#9750#", gen.nombre8.c_str());
    // the seismic data of the same sector, through the job's table
    obraGen *tabla = sismo_tabla_obra(obra);
    // Puts the sector back as the current base with offset 0 before the seismic import reads
    // through it.
    fija_base(2);
    datsismo_importa_archivo(tabla);
    mem_free(tabla);
    return CIERTO;
}

/* ---------------------------------------------------------------- materials */

unsigned u16(const std::vector<unsigned char> &b, size_t i) { return (unsigned)b[i] | ((unsigned)b[i + 1] << 8); }

// A material record of the .GEN file: its text up to the first NUL,
// without leading and trailing blanks; FALSO when the file ends before it.
BOOL registro_gen(const std::vector<unsigned char> &b, size_t pos, size_t bytes, std::string *nombre)
{
    // Compares by subtraction after checking pos, because pos + bytes could wrap round for a large
    // position and seem to fit.
    if (pos > b.size() || bytes > b.size() - pos) return FALSO;
    std::string t(reinterpret_cast<const char *>(b.data() + pos), bytes);
    t = t.substr(0, t.find('\0'));
    // A record of blanks gives CIERTO with an empty name; busca_nombre then answers -1 for it.
    const size_t i = t.find_first_not_of(' '), j = t.find_last_not_of(' ');
    *nombre = i == std::string::npos ? std::string() : t.substr(i, j - i + 1);
    return CIERTO;
}

// The name without leading and trailing blanks.
std::string recorta(const char *n)
{
    // A NULL name counts as empty.
    const std::string t = n != NULL ? n : "";
    const size_t i = t.find_first_not_of(' '), j = t.find_last_not_of(' ');
    return i == std::string::npos ? std::string() : t.substr(i, j - i + 1);
}

// Position of a name in a list of names (n entries), -1 when absent.
template <class F> int busca_nombre(const std::string &nombre, uint32_t n, F nombre_de)
{
    // An empty name is never found, which stops it from matching a blank entry of the library.
    // Among repeated names the first one wins.
    if (nombre.empty()) return -1;
    for (uint32_t i = 0; i < n; i++)
        if (recorta(nombre_de((uint16_t)i)) == nombre) return (int)i;
    return -1;
}

// The result is a position in the steels loaded in DatMater at this moment, and means nothing
// after another code is loaded.
int busca_acero(const std::string &n)
{
    return busca_nombre(n, DatMater.numAceros, [](uint16_t i) { return DatMater.acero[i].nombre; });
}

// Steel i (when one) into each slot.
void pon_acero(int i, std::initializer_list<material_t *> slots)
{
    // A steel that was not found leaves the slots with the material they had.
    if (i < 0) return;
    for (material_t *m : slots) obra_cambia_material(m, (uint16_t)i);
}

BOOL lee_fichero(const std::string &ruta, std::vector<unsigned char> *b);

// The materials of the .GEN file: the code is the first of codes 1 to 5
// that knows its concrete, and the steels and floor concretes it names
// in that code are the job's; the profile steel is looked up in the
// code's cold-formed and rolled steels.  A file without its header, its
// concrete record or its profile-steel record gives "#771#" and leaves the
// job's defaults.
void sdq_lee_materiales(obra_t *obra, const general_t &gen)
{
    // (every floor was made with copies of the job's default concretes)
    char valido[9] = "";
    // The buffer takes 8 characters and the NUL, which suffices because nombre8 is cut to 8.
    vdir_normaliza_nombre(gen.nombre8.c_str(), valido, (int)gen.nombre8.size());
    const std::string ruta = std::string(SDQ_CARPETA) + valido + ".GEN";
    std::vector<unsigned char> b;
    // The last header field starts at byte 33 and takes two, hence at least 35 bytes.
    const BOOL hay = lee_fichero(ruta, &b) && b.size() >= 35;
    // Header fields: n is the number of floor records, m the position of the material records and
    // paso the distance between floor records.
    const size_t n = hay ? u16(b, 25) : 0, m = hay ? u16(b, 27) : 0, paso = hay ? u16(b, 29) : 0;
    // The position of the first floor record, in two halves with the low one first: 16 and 1 give
    // 16 + 65536 = 65552.
    const size_t primero = hay ? (size_t)u16(b, 31) | ((size_t)u16(b, 33) << 16) : 0;
    std::string hormigon, perfiles;
    // The concrete record opens the block at m; the profile steel comes after five records of 42
    // bytes, at m + 210, and is itself 56 bytes long.
    if (!hay || !registro_gen(b, m, 42, &hormigon) || !registro_gen(b, m + 210, 56, &perfiles)) {
        aviso_interno("#771#", FALSO);
        return;
    }
    std::string barras_pilares, principal, secundaria, estribos;
    const BOOL con_pilares = registro_gen(b, m + 42, 42, &barras_pilares);
    const BOOL con_principal = registro_gen(b, m + 84, 42, &principal);
    const BOOL con_secundaria = registro_gen(b, m + 126, 42, &secundaria);
    const BOOL con_estribos = registro_gen(b, m + 168, 42, &estribos);

    // Kept because the search below loads one code after another over the shared DatMater tables.
    const int32_t propia = obra->normaHorm;
    int32_t norma = 0;
    // Stops at the first code that has the concrete, leaving that code's tables loaded.
    for (int32_t c = 1; c <= 5 && norma == 0; c++) {
        dmater_lee_datmater(c, 1);
        if (busca_nombre(hormigon, DatMater.numHorms, [](uint16_t i) { return DatMater.hormigon[i].nombre; }) >= 0)
            norma = c;
    }
    if (norma == 0) {
        dmater_lee_datmater(propia, 1);   // no code knows it: the job's code as it was
    } else {
        obra_cambia_norma_hormigon(obra, norma);
        // Looked up again after the change of code, since the position only holds for the tables
        // then loaded.
        const int h = busca_nombre(hormigon, DatMater.numHorms, [](uint16_t i) { return DatMater.hormigon[i].nombre; });
        obra_cambia_material(&obra->horm_forjados, (uint16_t)h);
        obra_cambia_material(&obra->horm_forjados_cimentacion, (uint16_t)h);
        // The first series of ordinary beams and of foundation beams; both get the same steels
        // below.
        serie_vigas_t *vn = &obra->datosRes.VigasNormales.serie[0], *vc = &obra->datosRes.VigasCimentacion.serie[0];
        // The main steel goes to the bottom and positive reinforcement, together with the beams'
        // mounting and web bars; the secondary one goes to the top and negative reinforcement.
        if (con_principal)
            pon_acero(busca_acero(principal),
                      {&vn->acero_pos_vigas, &vn->acero_montaje_vigas, &vn->acero_alma_vigas, &vc->acero_pos_vigas,
                       &vc->acero_montaje_vigas, &vc->acero_alma_vigas, &obra->acero_inf_losas,
                       &obra->acero_inf_losas_cimentacion, &obra->acero_inf_forjados});
        if (con_secundaria)
            pon_acero(busca_acero(secundaria), {&vn->acero_neg_vigas, &vc->acero_neg_vigas, &obra->acero_sup_losas,
                                                &obra->acero_sup_losas_cimentacion, &obra->acero_sup_forjados});
        if (con_pilares) pon_acero(busca_acero(barras_pilares), {&obra->acero_barras_pilares});
        if (con_estribos)
            pon_acero(busca_acero(estribos), {&obra->acero_estr_pilares, &vn->acero_estr_vigas, &vc->acero_estr_vigas,
                                              &obra->acero_punzonamiento, &obra->acero_punzonamiento_cimentacion});
        // Bounded by the records in the file and by the job's floors, whichever are fewer.
        for (size_t i = 0; i < n && i < obra->numPlantas; i++) {
            std::string hp;
            // Stops before primero + i * paso could wrap round. The sum only grows with i, so no
            // later record could be reached either.
            if (paso != 0 && i > (SIZE_MAX - primero) / paso) break;
            // A record outside the file or an unknown concrete leaves only this floor with its
            // concrete; the others are still tried.
            if (!registro_gen(b, primero + i * paso, 42, &hp)) continue;
            const int k = busca_nombre(hp, DatMater.numHorms, [](uint16_t j) { return DatMater.hormigon[j].nombre; });
            if (k < 0) continue;
            obra_cambia_material(&obra->planta[i].horm_pilares_y_pantallas, (uint16_t)k);
            obra_cambia_material(&obra->planta[i].horm_adicional, (uint16_t)k);
        }
    }
    // the profile steel, in the steel codes of the job's code
    int32_t conf = 0, lam = 0;
    // Taken from normaHorm as it stands now, which is the new code if one was found above.
    conf_normas_acero_defecto(obra->normaHorm, &conf, &lam);
    // The code has to be changed before the search, because the search runs over the steels of the
    // code in force.
    obra_cambia_norma_acero_conf(obra, conf);
    const int pc = busca_nombre(perfiles, DatMater.numAcerosPerfilConf,
                                [](uint16_t i) { return DatMater.aceroPerfilConf[i].nombre; });
    if (pc >= 0) obra_cambia_material(&obra->acero_perfiles_conf_pilares, (uint16_t)pc);
    // The same name is also sought among the rolled steels. The two searches are independent, so
    // the name may be found in both, in one or in neither.
    obra_cambia_norma_acero_lam(obra, lam);
    const int pl = busca_nombre(perfiles, acerolam_num_aceros(), [](uint16_t i) { return acerolam_nombre(i); });
    if (pl >= 0) obra_cambia_material(&obra->acero_perfiles_lam_pilares, (uint16_t)pl);
    // Done after the last change of code and material, so that the result data are made again from
    // the final choices.
    obra_libera_datos_res(obra);
    obra_crea_datos_res(obra);
}

/* ---------------------------------------------------------------- columns */

struct pilar_ant_t {
    std::string ref;
    // Coordinates and displacements are in metres and giro in radians; the displacements are along
    // the column's own turned axes.
    double x = 0.0, y = 0.0, giro = 0.0, desp_x = 0.0, desp_y = 0.0;
    // Group range: the column occupies groups gpi to gpf - 1, counted from 0, so gpf is the first
    // group above it.
    unsigned gpi = 0, gpf = 0, fijacion = 0;
    char cim = 'C';
    std::vector<std::pair<unsigned, unsigned>> seccion;   // every floor of the job
};

// The eccentricity e (m) taken off the coordinate c: whole centimetres
// stay as the eccentricity, the millimetres move the point.
void excentricidad(double *c, double *e)
{
    *e = std::floor(*e * 1000.0 + 0.5) / 1000.0;
    // The small addition offsets binary rounding: 0.29 * 100 comes out just under 29 and would
    // otherwise floor to 28. Example: c = 5.000 and e = 0.123 give cm = 0.12, c = 4.883 and e =
    // 0.12. With e = -0.123 the floor goes down to -0.13, so c = 5.137 and the remainder moved is
    // again positive, 7 mm.
    const double cm = std::floor(*e * 100.0 + 1e-7) / 100.0;
    *c += *e - cm;
    *e = cm;
    *c -= *e;
}

// On success the range satisfies gpi < gpf <= numGrupos, which sdq_lee_pilares relies on to index
// the groups. Doubtful values are corrected with a message; only fields outside the file and an
// empty range refuse the job.
BOOL lee_pilar(const general_t &gen, int c, pilar_ant_t *p)
{
    fija_base((uint16_t)(8 + c));
    p->ref = texto(0, 7, 3);
    // One byte holds a signed angle in degrees: below 100 it is positive, from 100 on negative, so
    // 30 is 30 degrees and 130 is -30.
    const unsigned ang = entero(0, 151, 1);
    p->giro = (ang < 100 ? (double)ang : -((double)ang - 100.0)) * M_PI / 180.0;
    p->x = centesimas(0, 1, 2);
    p->y = centesimas(0, 3, 2);
    p->gpi = entero(0, 5, 1);
    p->gpf = entero(0, 6, 1);
    // Stored in thousandths, low byte first; the sign is still coded in the value and is resolved
    // below.
    double ex = crudo16(0, 153) / 1000.0, ey = crudo16(0, 155) / 1000.0;
    p->cim = caracter(0, 150);
    p->fijacion = entero(0, 152, 1);
    // One pair for each floor of the job, five bytes apart, including floors the column does not
    // reach, so the list is indexed by job floor.
    for (int k = 0; k < gen.numPlantas; k++)
        p->seccion.emplace_back(entero(0, (uint16_t)(10 + 5 * k), 2), entero(0, (uint16_t)(12 + 5 * k), 2));
    if (s_area.mal) return rehusa("#9750#", gen.nombre8.c_str());
    // Values above 10 stand for negative ones: 10.050 becomes -0.050. This must come before the
    // size test, which would otherwise reject them.
    if (ex > 10.0) ex = 10.0 - ex;
    if (ey > 10.0) ey = 10.0 - ey;
    // If either eccentricity exceeds one metre both are dropped, and the column stays centred on
    // its point.
    if (std::fabs(ex) > 1.0 || std::fabs(ey) > 1.0) {
        aviso_interno("#878#", FALSO, p->ref.c_str());
        ex = ey = 0.0;
    }
    // Moves the point and leaves whole centimetres in ex and ey, so the rotation below has to come
    // after it.
    excentricidad(&p->x, &ex);
    excentricidad(&p->y, &ey);
    // Turns the eccentricity from the job's axes to the column's: with a giro of 90 degrees, ex =
    // 0.10 and ey = 0 give desp_x = 0 and desp_y = -0.10.
    p->desp_x = ex * std::cos(p->giro) + ey * std::sin(p->giro);
    p->desp_y = ey * std::cos(p->giro) - ex * std::sin(p->giro);
    // The end is limited before it is compared with the start. In a job of 3 groups, a range 4 to
    // 5 first becomes 4 to 3 and then, by the next test, 0 to 3.
    if (p->gpf > (unsigned)gen.numGrupos) {
        aviso_interno("#876#", FALSO, p->ref.c_str());
        p->gpf = (unsigned)gen.numGrupos;
    }
    if (p->gpf <= p->gpi) {
        aviso_interno("#875#", FALSO, p->ref.c_str());
        p->gpi = 0;
    }
    // With gpi already set to 0 above, an end of 0 still leaves no group for the column, so there
    // is nothing to correct it to.
    if (p->gpf == 0) return rehusa("#9752#", p->ref.c_str());
    if (p->fijacion > 8) {
        aviso_interno("#874#", FALSO, p->ref.c_str());
        p->fijacion = 0;
    }
    return CIERTO;
}

// The conversion's report, when it wrote one.
void muestra_fichero(const char *fichero)
{
    // Passed as a callback to the conversion of the old tables; does nothing for a NULL name or a
    // file that does not exist.
    if (fichero != NULL && vdir_existe_fichero(fichero)) di_DlogEditScrollFich(NULL, NULL, fichero, fichero);
}

BOOL sdq_lee_pilares(obra_t *obra, const general_t &gen)
{
    // The whole set is read before any column is inserted, so a record that is refused leaves the
    // job without new columns.
    std::vector<pilar_ant_t> leidos((size_t)gen.numPilares);
    for (int c = 0; c < gen.numPilares; c++)
        if (!lee_pilar(gen, c, &leidos[(size_t)c])) return FALSO;
    pilar_t plantilla;
    // The default column, copied for each one read. From here on failures set bien and break,
    // never return, so that the template is released and the old tables are dealt with after the
    // loop.
    obra_pilar_defecto(obra, &plantilla);
    antperf_datos_t *antiguas = NULL;   // the old profile tables, once a profile asks for them
    BOOL bien = CIERTO;
    for (size_t c = 0; bien && c < leidos.size(); c++) {
        const pilar_ant_t &pa = leidos[c];
        const uint16_t punto = sdpilar_punto_xy(obra, pa.x, pa.y);
        // Two columns cannot share a point; the second one stops the import, with both references
        // in the message.
        const int16_t otro = obra_pilar_en_punto(obra, punto);
        if (otro >= 0) {
            char ref[64];
            snprintf(ref, sizeof ref, "%s", obra->pilar[otro].ref != NULL ? obra->pilar[otro].ref : "");
            aviso_interno("#1650#", FALSO, pa.ref.c_str(), pa.x, pa.y, ref);
            bien = FALSO;
            break;
        }
        // the pieces of its floors: concrete below 200, old steel profiles
        // from 200 (the profile's number above 200, the old table kind in
        // the low byte of the second value, turned when its high byte is set)
        unsigned primera = 0, plantas = 0;
        // Turns groups into floors: with groups of 2, 1 and 3 floors and a range 1 to 3, primera
        // is 2 and plantas is 1 + 3 = 4.
        for (unsigned g = 0; g < pa.gpi; g++) primera += obra->grupo[g].numPlantas;
        for (unsigned g = pa.gpi; g < pa.gpf; g++) plantas += obra->grupo[g].numPlantas;
        std::vector<descpiez_t *> piezas;
        for (unsigned j = 0; bien && j < plantas; j++) {
            const auto &[a, b] = pa.seccion[(size_t)(primera + j)];
            // The first value is in hundredths: 3000 is a concrete side of 30, and 21600 gives
            // 216, profile number 16. The rounding decides the limit, so 19950 already counts as
            // 200.
            const long r = std::lround(a / 100.0);
            if (r < 200) {
                const double lado = a / 100.0;
                // A zero second value means a circular section, made from the first value alone.
                piezas.push_back(b != 0 ? descpiez_crea_hormigon_rectangular(lado, b / 100.0) : descpiez_crea_hormigon_circular(lado));
                continue;
            }
            // Receives the addresses of the series and of the old tables, since both can change
            // while profiles are looked up.
            descr_perfil_t *perfil = pzmet_de_perfil_antiguo(&obra->datosRes.series_perfiles, (uint16_t)(r - 200),
                                                       (uint16_t)(b & 0xFF), &antiguas);
            descpiez_t *pieza = perfil != NULL ? descpiez_crea_metalica(perfil, obra->datosRes.series_perfiles,
                                                                       (b >> 8) != 0 ? CIERTO : FALSO)
                                               : NULL;
            // The description is only needed to make the piece and is released whether or not that
            // worked.
            if (perfil != NULL) descperf_libera(&perfil);
            if (pieza == NULL) {
                aviso_interno("#9600#", FALSO, (unsigned)(r - 200), (unsigned)(b & 0xFF), pa.ref.c_str());
                bien = FALSO;
                break;
            }
            piezas.push_back(pieza);
        }
        // The pieces made so far belong to no column yet, so they are released here.
        if (!bien) {
            for (descpiez_t *pz : piezas) descpiez_libera(pz, obra->datosRes.series_perfiles);
            break;
        }
        // Read after the pieces are made, because looking up old profiles can change the job's
        // series pointer.
        array_t *series = obra->datosRes.series_perfiles;
        pilar_t p;
        // The copy brings the template's remaining data. Its reference and floors are released
        // next, because this column has its own.
        obra_copia_pilar(obra, &p, &plantilla);
        cad_libera(p.ref);
        p.ref = cad_duplica(pa.ref.c_str());
        for (uint16_t k = 0; k < p.numPlantas; k++) {
            descpiez_libera(p.planta[k].pieza, series);
            mem_free(p.planta[k].tramos.tramo);
        }
        if (p.planta != NULL) mem_free(p.planta);
        p.gpi = (uint16_t)pa.gpi;
        p.gpf = (uint16_t)pa.gpf;
        // The same sums as above, so p.numPlantas equals the number of pieces and piezas[j] below
        // stays in range.
        p.primeraPlanta = 0;
        for (unsigned g = 0; g < pa.gpi; g++) p.primeraPlanta = (uint16_t)(p.primeraPlanta + obra->grupo[g].numPlantas);
        p.numPlantas = 0;
        for (unsigned g = pa.gpi; g < pa.gpf; g++) p.numPlantas = (uint16_t)(p.numPlantas + obra->grupo[g].numPlantas);
        p.planta = (planta_pilar_t *)mem_calloc(p.numPlantas, sizeof(planta_pilar_t));
        for (uint16_t j = 0; j < p.numPlantas; j++) {
            planta_pilar_t *s = &p.planta[j];
            // The piece now belongs to the column: from here obra_libera_pilar releases it, and
            // the list must not.
            s->pieza = piezas[j];
            // Neutral coefficients; sdq_lee_cem later replaces the first two where the .CEM file
            // has values.
            s->coef[0] = s->coef[1] = s->coef[2] = s->coef[3] = 1.0;
            s->tramos.numTramos = 1;
            s->tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
            s->tramos.tramo[0].cota_inferior = s->tramos.tramo[0].cota_superior = TRAMO_COTA_SIN_ASIGNAR;
            s->tramos.tramo[0].tipo_tramo = TRAMO_PILAR_SIN_ASIGNAR;
        }
        p.giro = pa.giro;
        p.desplazamiento_x = pa.desp_x;
        p.desplazamiento_y = pa.desp_y;
        p.fijacion = (int32_t)pa.fijacion;
        p.cimentacion_o_apeo = pa.cim;
        // Checked on the complete column, before it enters the job. On failure only the local
        // column has to be released, as it already owns the pieces.
        if (!obra_pilar_valido(obra, &p)) {
            // the job's columns start and end at groups of one floor
            aviso_interno("#9757#", FALSO, pa.ref.c_str());
            obra_libera_pilar(&p, series);
            bien = FALSO;
            break;
        }
        obra_inserta_pilar(obra, &p, punto);
        obra_libera_pilar(&p, series);
    }
    obra_libera_pilar(&plantilla, obra->datosRes.series_perfiles);
    // a steel start gets the base-plate data of its piece; without the base
    // plates (not available in this version) a steel column could not be
    // written, so the job is not brought over
    for (uint16_t c = 0; bien && c < obra->numPilares; c++) {
        pilar_t *p = &obra->pilar[c];
        if (p->numPlantas > 0 && descpiez_tipo(p->planta[0].pieza) == DESCPIEZ_METALICA && p->dat_placa_anclaje == NULL) {
            p->dat_placa_anclaje = datancl_crea_por_defecto(p->planta[0].pieza);
            if (p->dat_placa_anclaje == NULL) {
                aviso_interno("#9601#", FALSO, p->ref != NULL ? p->ref : "");
                bien = FALSO;
            }
        }
    }
    // the old tables become the job's series, with their report (none
    // shown when the job is not brought over)
    if (antiguas != NULL)
        antperf_convierte_perfiles_antiguos(antiguas, &obra->datosRes.series_perfiles, bien ? muestra_fichero : NULL);
    return bien;
}

/* ---------------------------------------------------------------- coefficients, contours */

// The whole optional file, or FALSO when it is not there.
BOOL lee_fichero(const std::string &ruta, std::vector<unsigned char> *b)
{
    // The contents are added to the end of b, so callers pass an empty list. An empty file gives
    // CIERTO with no bytes, which is why callers check the size before using any position.
    if (!vdir_existe_fichero(ruta.c_str())) return FALSO;
    FILE *f = lc_fopen_sin_control(ruta.c_str(), "rb");
    if (f == NULL) return FALSO;
    unsigned char t[4096];
    size_t n;
    while ((n = fread(t, 1, sizeof t, f)) > 0) b->insert(b->end(), t, t + n);
    fclose(f);
    return CIERTO;
}

// Copies the four bytes because the position may not be aligned for a float. The caller must have
// checked that i + 4 lies within the data.
double f32(const std::vector<unsigned char> &b, size_t i)
{
    float v;
    memcpy(&v, &b[i], 4);
    return (double)v;
}

// An absent .CEM file is normal and leaves the columns with coefficients of 1.0; one that is too
// short gives a message and changes nothing.
void sdq_lee_cem(obra_t *obra, const general_t &gen)
{
    const std::string ruta = SDQ_CARPETA + gen.nombre8 + ".CEM";
    std::vector<unsigned char> b;
    if (!lee_fichero(ruta, &b)) return;
    if (b.size() < 6) {
        aviso_interno("#9753#", FALSO, ruta.c_str());
        return;
    }
    // R column records, each with a 3-character reference and 8 bytes for each of E floors: with E
    // = 4 a record takes 35 bytes.
    const size_t R = u16(b, 2), E = u16(b, 4), tam = 3 + 8 * E;
    // Checked once for the whole table, so the loops below can index without further tests.
    if (b.size() < 6 + R * tam) {
        aviso_interno("#9753#", FALSO, ruta.c_str());
        return;
    }
    for (size_t r = 0; r < R; r++) {
        const size_t en = 6 + r * tam;
        std::string ref((const char *)&b[en], 3);
        ref = ref.substr(0, strnlen(ref.c_str(), 3));
        while (!ref.empty() && ref.back() == ' ') ref.pop_back();
        for (uint16_t i = 0; i < obra->numPilares; i++) {
            pilar_t *p = &obra->pilar[i];
            // The first column with this reference takes the record; a reference the job does not
            // have is passed over.
            if (p->ref == NULL || ref != p->ref) continue;
            for (uint16_t j = 0; j < p->numPlantas && p->primeraPlanta + j < E; j++) {
                // The file counts the job's floors and j the column's own. For a column starting
                // at floor 2, its floor j = 1 is entry 3, at 27 bytes from the record's start.
                const size_t e = en + 3 + 8 * (size_t)(p->primeraPlanta + j);
                p->planta[j].coef[0] = f32(b, e);
                p->planta[j].coef[1] = f32(b, e + 4);
            }
            break;
        }
    }
}

void sdq_lee_con(obra_t *obra, const general_t &gen)
{
    const std::string ruta = SDQ_CARPETA + gen.nombre8 + ".CON";
    std::vector<unsigned char> b;
    if (!lee_fichero(ruta, &b)) return;
    if (b.size() < 16) {
        aviso_interno("#9753#", FALSO, ruta.c_str());
        return;
    }
    // C polylines and Q points. The points follow the 14-byte header, 10 bytes each, and the
    // polylines come after them.
    const size_t C = u16(b, 6), Q = u16(b, 12);
    if (b.size() < 14 + Q * 10) {
        aviso_interno("#9753#", FALSO, ruta.c_str());
        return;
    }
    // first pass: every polyline within the file and its point numbers
    struct polilinea_t {
        size_t en, n;
    };
    std::vector<polilinea_t> pl;
    size_t en = 14 + Q * 10;
    for (size_t c = 0; c < C; c++) {
        // The fixed part of a polyline is 71 bytes: 8 of data, 35 of name and 28 visibility flags.
        if (en + 8 + 35 + 28 > b.size()) break;
        const size_t n = u16(b, en + 2);
        // Two bytes for each point number follow, so a polyline of 3 points takes 77 bytes.
        if (en + 71 + 2 * n > b.size()) break;
        BOOL numeros = CIERTO;
        for (size_t k = 0; k < n; k++) {
            const unsigned q = u16(b, en + 71 + 2 * k);
            // Point numbers count from 1; a 0 or one above Q would make xy read outside the point
            // table.
            if (q < 1 || q > Q) numeros = FALSO;
        }
        if (!numeros) break;
        pl.push_back({en, n});
        en += 71 + 2 * n;
    }
    // Any break above leaves the list short. The file is then rejected whole, before anything has
    // been inserted in the job.
    if (pl.size() != C) {
        aviso_interno("#9753#", FALSO, ruta.c_str());
        return;
    }
    // Coordinates of the k-th point of a polyline. They are rounded, so the equality tests below
    // compare rounded values and not raw floats.
    auto xy = [&](size_t en_pl, size_t k, double *x, double *y) {
        const size_t q = u16(b, en_pl + 71 + 2 * k) - 1u;
        *x = prec_redondea_1e5(f32(b, 14 + q * 10));
        *y = prec_redondea_1e5(f32(b, 14 + q * 10 + 4));
    };
    const uint16_t nvis = (uint16_t)(obra->numGrupos + 1);
    auto visibilidad = [&](BOOL *v, size_t en_pl) {
        if (v == NULL) return;
        v[0] = FALSO;
        // Entry 0 is set apart and group g uses entry g, with its flag at byte 43 + g - 1. The
        // file has 28 flags, so a group beyond them would count as visible.
        for (uint16_t g = 1; g < nvis; g++) v[g] = g > 28 ? CIERTO : b[en_pl + 43 + g - 1] == 1 ? CIERTO : FALSO;
    };
    for (const polilinea_t &p : pl) {
        std::string nombre((const char *)&b[p.en + 8], 35);
        nombre = nombre.substr(0, strnlen(nombre.c_str(), 35));
        while (!nombre.empty() && nombre.back() == ' ') nombre.pop_back();
        // A polyline of none or one point is skipped with a message, and the rest are still
        // brought over.
        if (p.n < 2) {
            aviso_interno("#9754#", FALSO, nombre.c_str());
            continue;
        }
        double x0, y0, x1, y1;
        xy(p.en, 0, &x0, &y0);
        xy(p.en, 1, &x1, &y1);
        // Two points on the same vertical or horizontal become a layout line instead of a contour;
        // if both coincide, the vertical is taken. A slanting pair stays a contour.
        if (p.n == 2 && (x0 == x1 || y0 == y1)) {
            const uint16_t punto = x0 == x1 ? sdpilar_punto_v(obra, x0) : sdpilar_punto_h(obra, y0);
            if (!obra_inserta_linea_replanteo(obra, nombre.c_str(), punto)) continue;
            // The line just inserted is the last of the list.
            lineaRepl_t *l = &obra->lineaRepl[obra->numLineasRepl - 1];
            l->visible = FALSO;
            visibilidad(l->visible_en_grupos, p.en);
            continue;
        }
        obra_inserta_contorno(obra, nombre.c_str());
        const uint16_t i = (uint16_t)(obra->numContornos - 1);
        // Taken after the insertion and not used once vertices are being added; those go through
        // the index i.
        contorno_t *oc = &obra->contorno[i];
        oc->visible = u16(b, p.en) != 0 ? CIERTO : FALSO;
        oc->cerrado = u16(b, p.en + 4) != 0 ? CIERTO : FALSO;
        // The file's pen numbers count from 1 and the job's from 0, so a stored 0 becomes -1.
        oc->pluma = (int16_t)((int)u16(b, p.en + 6) - 1);
        visibilidad(oc->visible_en_grupos, p.en);
        for (size_t k = 0; k < p.n; k++) {
            double x, y;
            xy(p.en, k, &x, &y);
            obra_anyade_vertice_contorno(obra, i, sdpilar_punto_xy(obra, x, y));
        }
    }
}

/* ---------------------------------------------------------------- combination choices */

void sdq_lee_grupos_combinacion(obra_t *obra, BOOL con_grupos_cce)
{
    datosCalc_t *d = obra->datosCalc;
    if (d == NULL) return;
    fija_base(7);
    const unsigned a = entero(0, 238, 1), h = entero(0, 239, 1);
    // A field outside the file keeps the job's present choices and does not stop the import.
    if (s_area.mal) return;
    // The steel choice is stored one lower than the job's number, so 0 means group 1; the concrete
    // one is taken as it is.
    d->grupoCmbAceroCon = d->grupoCmbAceroLam = (uint16_t)(a + 1);
    d->grupoCmbHormigon = (uint16_t)h;
    // With this pair of codes, rolled steel follows the concrete's choice and not the steel one.
    if (obra->normaHorm == 2 && obra->normaAceroLam == 5) d->grupoCmbAceroLam = (uint16_t)h;
    if (con_grupos_cce) d->grupoCmbDesplazam = d->grupoCmbCimentacT = 1;
    // each choice within the installed library: a type of one group takes
    // it, a choice beyond its groups none
    const BOOL abierta = cmb_Abierto();
    // Opened only when it was not open already, and closed below under the same condition, so a
    // library opened by someone else stays open.
    if (!abierta) obcmb_abre_grupos(obra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    grupocmb_ajusta_grupo(CMB_DESPLAZAM, &d->grupoCmbDesplazam);
    grupocmb_ajusta_grupo(CMB_HORMIGON, &d->grupoCmbHormigon);
    grupocmb_ajusta_grupo(CMB_ACERO_CON, &d->grupoCmbAceroCon);
    grupocmb_ajusta_grupo(CMB_ACERO_LAM, &d->grupoCmbAceroLam);
    grupocmb_ajusta_grupo(CMB_CIMENTACT, &d->grupoCmbCimentacT);
    if (!abierta) obcmb_cierra_grupos();
}

// Returns without closing the archive on any path; sdq_importa_obra_antigua does that. A refusal
// can leave the job partly filled, so the caller must not use it after FALSO.
BOOL lee_obra(obra_t *obra, BOOL con_grupos_cce, const char *archivo)
{
    general_t gen;
    // The first 8 characters of the job's name pick the sub-file in the archive and also name its
    // .GEN, .CEM and .CON files.
    gen.nombre8 = std::string(obra->nombre != NULL ? obra->nombre : "").substr(0, 8);
    // a named job has a title, whatever stops the import below
    if (obra->titulo_1 == NULL) obra_pon_titulo_1(obra, gen.nombre8.c_str());
    if (!vdir_existe_fichero(archivo)) return rehusa("#9755#", archivo);
    FILE *area = b2c_abre_area(archivo);
    if (area == NULL) return rehusa("#9755#", archivo);
    fseek(area, 0, SEEK_END);
    const long tam = ftell(area);
    // Clears the failure mark and bases of any earlier import before the first field is read.
    s_area = area_t{};
    // An incomplete sector at the end is not counted, so fields in it are refused.
    s_area.sectores = tam > 0 ? (uint32_t)(tam / B2C_TAM_SECTOR) : 0;
    // the directory the header announces (byte 1: its sectors) must be in
    // the file before it is searched
    unsigned char cabecera[2] = {0, 0};
    fseek(area, 0, SEEK_SET);
    const BOOL con_cabecera = fread(cabecera, 1, 2, area) == 2;
    if (!con_cabecera || cabecera[1] == 0 || cabecera[1] > s_area.sectores) return rehusa("#9750#", gen.nombre8.c_str());
    if (!b2c_existe_fichero(gen.nombre8.c_str())) return rehusa("#9756#", gen.nombre8.c_str());
    // Selected only after its presence has been confirmed; from here the bases count from this
    // sector.
    s_area.s0 = b2c_selecciona_fichero(gen.nombre8.c_str());

    obra->calculada = FALSO;
    fija_base(1);
    std::string t1 = texto(0, 6, 45);
    const std::string t2 = texto(0, 51, 45);
    gen.numPlantas = digitos(0, 134, 2);
    gen.numGrupos = digitos(0, 136, 2);
    gen.numPilares = digitos(0, 142, 2);
    const double fondo = decimal(0, 178, 5);
    gen.G = entero(0, 245, 2);
    gen.P = entero(0, 250, 2);
    // The limits keep the fields of groups and floors inside their sectors. The job must also have
    // no groups yet, because the readers below fill its floors from index 0. A job without columns
    // is accepted.
    if (s_area.mal || gen.numGrupos < 1 || gen.numGrupos > SDQ_MAX_GRUPOS || gen.numPlantas < 1 ||
        gen.numPlantas > SDQ_MAX_PLANTAS || gen.numPilares < 0 || obra->numGrupos != 0)
        return rehusa("#9750#", gen.nombre8.c_str());
    if (t1.empty()) t1 = gen.nombre8;
    obra_pon_titulo_1(obra, t1.c_str());
    if (obra->titulo_2 != NULL) cad_libera(obra->titulo_2);
    obra->titulo_2 = t2.empty() ? NULL : cad_duplica(t2.c_str());
    // The file gives the foundation's depth as a positive number and the job wants a level: 1.50
    // becomes -1.50.
    obra_pon_cota_cimentacion(obra, -fondo);

    std::vector<double> primer_real;
    // The order matters: the first call creates the groups and floors that the other two fill in,
    // and the first refusal skips the rest.
    if (!sdq_lee_grupos(obra, gen, &primer_real) || !sdq_lee_plantas(obra, gen, primer_real) ||
        !sdq_lee_pandeo(obra, gen))
        return FALSO;
    // The levels depend on the heights just read, so they are updated before the total height is
    // kept.
    obra_actualiza_niveles(obra);
    dobr_guarda_altura_total(obra);
    if (!sdq_lee_viento(obra, gen)) return FALSO;
    obra_actualiza_niveles(obra);
    // Materials come before the columns because they change the job's codes and make its result
    // data again. The .CEM coefficients come after the columns, since they are matched by
    // reference.
    sdq_lee_materiales(obra, gen);
    if (!sdq_lee_pilares(obra, gen)) return FALSO;
    sdq_lee_cem(obra, gen);
    sdq_lee_con(obra, gen);
    // The load cases are rebuilt once the job's data are in, before the combination choices are
    // set.
    obcmb_rehace_hipotesis(obra);
    sdq_lee_grupos_combinacion(obra, con_grupos_cce);
    return CIERTO;
}

/* ---------------------------------------------------------------- the mode's choices */

BOOL importa_antigua(obra_t *obra, const char *nombre, const char *unidad, BOOL en_disquetes)
{
    // the archive's names are 8 characters, blank-padded
    char n8[9];
    // Pads a short name and cuts a long one to exactly 8 characters: "AB" becomes "AB" and six
    // blanks. A NULL name gives eight blanks.
    snprintf(n8, sizeof n8, "%-8.8s", nombre != NULL ? nombre : "");
    return selobra_importa_de_archivo(obra, n8, FALSO, unidad, en_disquetes);
}

}  // namespace

// Brackets lee_obra so that its many early returns need no clean-up of their own: redrawing is
// switched on again and the archive closed whether the import succeeded or not.
BOOL sdq_importa_obra_antigua(obra_t *obra, BOOL con_grupos_cce, const char *archivo)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(archivo);
    // Still tested after the assertions, so a NULL argument ends here if they let the program go
    // on.
    if (obra == NULL || archivo == NULL) return FALSO;
    redib_ep_desactiva();
    const BOOL bien = lee_obra(obra, con_grupos_cce, archivo);
    // The archive may never have been opened, for instance when the file does not exist, so it is
    // closed only if there is one.
    if (b2c_area() != NULL) b2c_cierra_area();
    s_area = area_t{};
    redib_ep_activa();
    return bien;
}

// Each service table is copied, changed in its own entries and registered again, so services
// already set by others are kept.
void sdq_registra_servicios(void)
{
    entpil_servicios_t e = *entpil_servicios();
    e.sdq_importa_obra_antigua = sdq_importa_obra_antigua;
    entpil_registra_servicios(&e);
    ep_servicios_t s = *ep_servicios();
    s.importa_antigua = importa_antigua;
    s.elige_antigua = selobra_recupera_obra;
    ep_registra_servicios(&s);
}
