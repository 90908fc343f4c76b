// antperf.cpp - old profile tables of job files: the block read and checked
// whole, each old series turned into a series of the job, the reference
// table, and the conversion report (antperf.h).
#define MODULO_FUENTE "antperf (PERFIL2)"

#include "antperf.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "acerolam.h"
#include "datmater.h"
#include "defperf.h"
#include "errperf.h"
#include "perdefec.h"
#include "pzmetold.h"
#include "serperf.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkrest.h"
#include "velkspy.h"
#include "velkstr.h"

#define NUM_VALORES_ANTIGUOS 22   // doubles of the old profile record
// The 10 + 24 + 8 + 3 section kinds of the four families are numbered in one run from 0, so the
// last code is 44. The table in tipo_perfil_nuevo must keep one entry for each.
#define MAX_CODIGO_ANTIGUO 44

// Old record: the named values by position.
enum { XSO = 0, XSE, YNO, YSO, XNO, XNE, YNE, YSE, ALA = 12, ALMA = 13 };

// Datum kinds of the new types (the kind numbers of the type table).
enum {
    // These numbers are handed to defperf, which finds the position of each datum within a type's
    // data vector. They are not positions themselves, so a value must go through pon_dato or dato.
    D_H = 0, D_B = 1, D_E_ALMA = 2, D_E1 = 3, D_B1 = 4, D_B2 = 5, D_E = 6, D_BH = 7, D_BV = 8, D_R = 9,
    D_A = 10, D_A1 = 11, D_A2 = 12, D_AREA = 13, D_IYY = 14, D_IZZ = 15, D_IT = 16, D_CY = 20, D_CZ = 21,
    D_D_TUBO = 27, D_EV = 28, D_EH = 29, D_D_REDONDO = 30, D_AH = 31, D_AI = 32, D_BI_CRRC = 33, D_HP = 34,
    D_RH = 35, D_RV = 36, D_BS = 37, D_BI = 38
};

// One old series as the file gave it.
struct perfil_antiguo_t {
    std::string nombre;
    // The slots do not mean the same for every code: slot 21 is an angle in radians for codes 26
    // and 27 and a length for 41. Slots the source does not supply hold 0.
    double v[NUM_VALORES_ANTIGUOS];
};
struct serie_antigua_t {
    // Single number for family and kind, 0 to 44. It selects the new type, the rule that fills its
    // data and whether the section is a pair.
    int codigo;
    std::string nombre;
    std::vector<perfil_antiguo_t> perfiles;
};

/* ---------------------------------------------------------------- reading the job's block */

// Smallest stored size of a series and of a profile (no type letters, empty
// names), for the count checks against the bytes left.
#define BYTES_MIN_SERIE (2 + 2 + 2 + 2)
// Family 0 stores 15 doubles, so at least 2 + 8 * 15 = 122 bytes; the others store all 22, at
// least 2 + 8 * 22 = 178. The leading 2 is the length of an empty name.
#define BYTES_MIN_PERFIL(familia) (2 + 8 * ((familia) == 0 ? 15 : NUM_VALORES_ANTIGUOS))

// Kinds per family; the bases in the next table are their running sums. Family 2, kind 3 becomes
// code 34 + 3 = 37. A change in either table has to be carried to the other and to every switch on
// the code.
static const int s_num_tipos_familia[4] = {10, 24, 8, 3};
static const int s_base_codigo_familia[4] = {0, 10, 34, 42};

// Stored order of the values of a profile: the record positions.
static const int s_orden_valores[NUM_VALORES_ANTIGUOS] = {XSO, YSO, XSE, YSE, XNO, YNO, XNE, YNE, 8,  9,  10,
                                                         11,  12,  13,  14,  15,  17,  16,  18,  19, 20, 21};

// A missing string becomes an empty name, and the reader's buffer is freed here, so callers only
// deal with std::string.
static std::string lee_nombre(FILE *f)
{
    char *c = bin_lee_cadena(f);
    std::string s = c != NULL ? c : "";
    cad_libera(c);
    return s;
}

// The whole block, checked before anything is converted: a count beyond
// the bytes left, a family or kind out of range or a series without
// profiles is a damaged file.
static std::vector<serie_antigua_t> lee_tablas_obra(FILE *f)
{
    std::vector<serie_antigua_t> series;
    const uint16_t n = bin_lee_ushort(f);
    // The count is tested against the bytes left before anything is reserved, so a damaged count
    // cannot ask for a large block. With n = 100 at least 800 bytes must remain.
    rest_exige(f, (uint64_t)n * BYTES_MIN_SERIE);
    series.reserve(n);
    for (uint16_t i = 0; i < n; i++) {
        const uint16_t familia = bin_lee_ushort(f);
        const uint16_t tipo = bin_lee_ushort(f);
        // The family is tested first: the short circuit keeps s_num_tipos_familia from being
        // indexed beyond its four entries.
        if (familia > 3 || tipo >= s_num_tipos_familia[familia]) vio_error_lectura(f);
        serie_antigua_t s;
        s.codigo = s_base_codigo_familia[familia] + tipo;
        s.nombre = lee_nombre(f);
        const uint16_t np = bin_lee_ushort(f);
        if (np == 0) vio_error_lectura(f);
        // Same check as for the series, now with the family's own record size: 3 rolled profiles
        // need at least 366 bytes before the vector is resized.
        rest_exige(f, (uint64_t)np * BYTES_MIN_PERFIL(familia));
        s.perfiles.resize(np);
        for (perfil_antiguo_t &p : s.perfiles) {
            p.nombre = lee_nombre(f);
            // A family 0 record fills only positions 0 to 14, so 15 to 21 must be cleared;
            // datos_perfil_nuevo reads position 21 for every code.
            for (double &v : p.v) v = 0.0;
            const int nv = familia == 0 ? 15 : NUM_VALORES_ANTIGUOS;
            for (int k = 0; k < nv; k++) {
                const double v = bin_lee_double(f);
                // An infinity or a NaN is refused here so that the conversion arithmetic and its
                // comparisons only meet ordinary numbers.
                if (!std::isfinite(v)) vio_error_lectura(f);
                // The file's order is not the record's: the second stored value goes to position 3
                // (YSO), the third to position 1 (XSE), and the values stored at 16 and 17 change
                // places.
                p.v[s_orden_valores[k]] = v;
            }
        }
        series.push_back(std::move(s));
    }
    return series;
}

/* ---------------------------------------------------------------- the installed tables */

// A whole table file in memory, read with bounds: any read past its end
// marks it damaged and answers 0.
struct tabla_bytes_t {
    std::vector<uint8_t> b;
    // Once false it stays false. Callers can therefore do a run of reads and test this once at the
    // end.
    bool bien = true;

    bool cabe(uint64_t pos, uint64_t n)
    {
        // Positions come from 32-bit offsets in the file and are added in 64 bits, so pos + n does
        // not wrap. A range ending exactly at the end of the file fits, and n = 0 tests just an
        // end position.
        if (pos + n > b.size()) bien = false;
        // Answers the state of the whole table, not of this range alone: after one failure every
        // later read gives 0, even inside the file.
        return bien;
    }
    uint32_t u32(uint64_t pos)
    {
        if (!cabe(pos, 4)) return 0;
        // The low byte comes first in the file. Building the number byte by byte needs no
        // alignment of pos and gives the same result on any machine.
        return (uint32_t)b[pos] | (uint32_t)b[pos + 1] << 8 | (uint32_t)b[pos + 2] << 16 | (uint32_t)b[pos + 3] << 24;
    }
    uint16_t u16(uint64_t pos) { return cabe(pos, 2) ? (uint16_t)(b[pos] | b[pos + 1] << 8) : 0; }
    int16_t i16(uint64_t pos) { return (int16_t)u16(pos); }
    uint8_t u8(uint64_t pos) { return cabe(pos, 1) ? b[pos] : 0; }
    double f64(uint64_t pos)
    {
        // The low half is stored first. If either half lies outside the file the table is marked
        // damaged, so the number built here is not to be used without looking at bien.
        uint64_t v = (uint64_t)u32(pos) | (uint64_t)u32(pos + 4) << 32;
        double d;
        memcpy(&d, &v, 8);
        return d;
    }
    double f32(uint64_t pos)
    {
        uint32_t v = u32(pos);
        float x;
        memcpy(&x, &v, 4);
        return x;
    }
    // Up to n characters, to the first NUL.
    std::string texto(uint64_t pos, size_t n)
    {
        // The whole field of n bytes must lie in the file, even when its text ends earlier.
        if (!cabe(pos, n)) return "";
        size_t k = 0;
        while (k < n && b[pos + k] != 0) k++;
        return std::string((const char *)&b[pos], k);
    }
};

// FALSO when the file cannot be opened.
static bool lee_fichero(const char *ruta, tabla_bytes_t &t)
{
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) return false;
    uint8_t buf[8192];
    // The file is appended in pieces of up to 8192 bytes until a read gives nothing, so its size
    // need not be known beforehand.
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) t.b.insert(t.b.end(), buf, buf + n);
    lc_fclose(f);
    return true;
}

static void quita_blancos_finales(std::string &s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

// The old section codes of the MT_PERFS.SP type bytes.
static const int s_codigo_mt_perfs[13] = {0, 1, 2, 3, 4, 5, 6, 25, 7, 41, 8, 9, 35};

// MT_PERFS.SP whole; FALSO when it cannot be read or is damaged.
static bool lee_mt_perfs(const char *ruta, std::vector<serie_antigua_t> &series)
{
    tabla_bytes_t t;
    if (!lee_fichero(ruta, t)) return false;
    // Three offsets from the head of the file: the series entries, the profile names and the
    // profile values. Each block has 2 bytes ahead of its first record, hence the + 2 in the
    // positions below.
    const uint64_t pos_t = t.u32(4), pos_n = t.u32(8), pos_d = t.u32(12);
    const int16_t num = t.i16(pos_t);
    // An entry takes 18 bytes: 16 of name, one of profile count and one of type. bien is tested
    // first because a failed read would have given num = 0, which looks like an empty table.
    if (!t.bien || num < 0 || !t.cabe(pos_t + 2, (uint64_t)num * 18)) return false;
    uint64_t perfil = 0;   // profiles of the entries before
    for (int16_t e = 0; e < num; e++) {
        const uint64_t pe = pos_t + 2 + (uint64_t)e * 18;
        const int8_t np = (int8_t)t.u8(pe + 16);
        const int8_t tipo = (int8_t)t.u8(pe + 17);
        if (np < 0) return false;
        // Names take 16 bytes and values 64 per profile, stored one after another for all entries.
        // Testing the end of this entry's range covers all of its profiles: after 10 earlier
        // profiles, an entry of 5 needs names up to pos_n + 2 + 240.
        if (!t.cabe(pos_n + 2 + (perfil + (uint64_t)np) * 16, 0) || !t.cabe(pos_d + 2 + (perfil + (uint64_t)np) * 64, 0))
            return false;
        // Entry 0 gives no series and its type is not looked at, but its profiles still count in
        // perfil. Leaving them out would shift the names and values of every later entry.
        if (e > 0) {
            if (tipo < 0 || tipo > 12) return false;
            serie_antigua_t s;
            s.codigo = s_codigo_mt_perfs[tipo];
            s.nombre = t.texto(pe, 16);
            quita_blancos_finales(s.nombre);
            for (int8_t k = 0; k < np; k++) {
                perfil_antiguo_t p;
                std::string nombre = t.texto(pos_n + 2 + (perfil + (uint64_t)k) * 16, 16);
                quita_blancos_finales(nombre);
                // The part shared with the series name is cut off: "IPE100" in the series "IPE" is
                // kept as "100". convierte_perfil puts the series name back in front of a name
                // that starts with a digit.
                size_t comun = 0;
                while (comun < nombre.size() && comun < s.nombre.size() && nombre[comun] == s.nombre[comun]) comun++;
                p.nombre = nombre.substr(comun);
                const uint64_t pd = pos_d + 2 + (perfil + (uint64_t)k) * 64;
                // The record holds 14 floats, the first 56 of its 64 bytes. They fill positions 0
                // to 13, and the rest of the old record is derived from them below.
                for (int i = 0; i < 14; i++) p.v[i] = t.f32(pd + 4 * (uint64_t)i);
                p.v[14] = p.v[12];
                // Codes from 10 upwards take their overall sizes from positions 15 to 20, and this
                // table can yield codes 25, 35 and 41. The sizes are therefore rebuilt from the
                // half extents: XSO = 0.05 gives a width of 0.10.
                p.v[15] = p.v[16] = 2 * p.v[XSO];
                p.v[17] = p.v[18] = p.v[YNO] + p.v[YSO];
                p.v[19] = p.v[XSO] - p.v[XNO];
                p.v[20] = p.v[21] = 0.0;
                for (double v : p.v)
                    if (!std::isfinite(v)) return false;
                s.perfiles.push_back(std::move(p));
            }
            series.push_back(std::move(s));
        }
        // Done for every entry, entry 0 included, since the name and value records have no index
        // of their own.
        perfil += (uint64_t)np;
    }
    // Reads past the end inside the loop only marked the table, so the result is decided here. On
    // FALSO the vector may hold some series already; the caller must drop it.
    return t.bien;
}

// A table file MTPERLAM/MTPERCON/MTPERARM of family 0, 1 or 2; FALSO when
// it cannot be read or is damaged.
static bool lee_tabla(const char *ruta, int familia, std::vector<serie_antigua_t> &series)
{
    tabla_bytes_t t;
    if (!lee_fichero(ruta, t)) return false;
    const uint64_t pos_v = t.u32(0), pos_t = t.u32(4), pos_n = t.u32(8), pos_d = t.u32(12);
    // Only a table whose 16-bit number 2 bytes into the first block is 1 is accepted. A position
    // outside the file reads as 0 and is refused as well.
    if (t.i16(pos_v + 2) != 1) return false;
    const uint16_t num = t.u16(pos_t);
    // Entries take 19 bytes here, not 18, because the profile count is a 16-bit number: name at 0,
    // count at 16, type at 18.
    if (!t.bien || !t.cabe(pos_t + 2, (uint64_t)num * 19)) return false;
    uint64_t perfil = 0;
    for (uint16_t e = 0; e < num; e++) {
        const uint64_t pe = pos_t + 2 + (uint64_t)e * 19;
        const uint16_t np = t.u16(pe + 16);
        const uint8_t tipo = t.u8(pe + 18);
        if (tipo >= s_num_tipos_familia[familia]) return false;
        // A value record is 22 doubles, 176 bytes. As in lee_mt_perfs, the end of the entry's
        // range is tested before the vector is sized by np.
        if (!t.cabe(pos_n + 2 + (perfil + np) * 16, 0) || !t.cabe(pos_d + 2 + (perfil + np) * 176, 0))
            return false;
        serie_antigua_t s;
        s.codigo = s_base_codigo_familia[familia] + tipo;
        s.nombre = t.texto(pe, 16);
        // A count of 0 is accepted, unlike in the job's block; convierte_serie then gives the
        // series a default profile.
        s.perfiles.resize(np);
        for (uint16_t k = 0; k < np; k++) {
            perfil_antiguo_t &p = s.perfiles[k];
            // Names lie 16 bytes apart, but at most 15 characters are taken from each.
            p.nombre = t.texto(pos_n + 2 + (perfil + k) * 16, 15);
            const uint64_t pd = pos_d + 2 + (perfil + k) * 176;
            for (int i = 0; i < NUM_VALORES_ANTIGUOS; i++) {
                // The table keeps the values in record order already, so s_orden_valores, which
                // describes the job's block, must not be applied.
                p.v[i] = t.f64(pd + 8 * (uint64_t)i);
                if (!std::isfinite(p.v[i])) return false;
            }
        }
        series.push_back(std::move(s));
        perfil += np;
    }
    return t.bien;
}

// Brings each numbered table back under its own name. If the table exists, a spare with the same
// name plus "a" is deleted; if only the spare exists, it is renamed to the table. With neither,
// nothing happens. The conversions call it before they open any table.
void antperf_restaura_tablas(void)
{
    const struct {
        const char *formato;
        int num;
    } familias[] = {{ANTPERF_FICHERO_LAMINADOS, 6}, {ANTPERF_FICHERO_CONFORMADOS, 6}, {ANTPERF_FICHERO_ARMADOS, 4}};
    for (const auto &fam : familias)
        for (int k = 1; k <= fam.num; k++) {
            // The format receives the table's number, which starts at 1 in all three families.
            char *fichero = cad_formato(fam.formato, k);
            const std::string repuesto = std::string(fichero) + "a";
            if (vdir_existe_fichero(fichero)) {
                if (vdir_existe_fichero(repuesto.c_str())) vdir_borra_fichero(repuesto.c_str());
            } else if (vdir_existe_fichero(repuesto.c_str())) {
                vdir_renombra(repuesto.c_str(), fichero);
            }
            cad_libera(fichero);
        }
}

/* ---------------------------------------------------------------- old codes to new types */

static uint16_t tipo_perfil_nuevo(int codigo)
{
    static const uint16_t tipos[MAX_CODIGO_ANTIGUO + 1] = {
        14, 0,  12, 7,  7,  7,  12, 13, 12, 11,                     // 0-9 rolled
        15, 6,  2,  2,  2,  1,  1,  28, 28, 28, 22, 22, 22, 4, 3,   // 10-24
        5,  24, 23, 25, 25, 22, 28, 22, 1,                          // 25-33
        10, 26, 31, 29, 13, 7,  7,  30,                             // 34-41 built-up
        19, 17, 32};                                                // 42-44 generic
    ASERTO(codigo >= 0 && codigo <= MAX_CODIGO_ANTIGUO);
    // Type 0 is also the proper answer for code 1, so a caller cannot tell a bad code from the
    // result; the assertion is what reports it.
    return codigo >= 0 && codigo <= MAX_CODIGO_ANTIGUO ? tipos[codigo] : 0;
}

// Codes whose profiles come in pairs, named "2..." in the old tables.
static BOOL es_perfil_doble(int codigo)
{
    switch (codigo) {
    case 2: case 3: case 4: case 6: case 13: case 14: case 16: case 33: case 17: case 18: case 19: case 31:
    case 20: case 21: case 22: case 30: case 32: case 23: case 29: case 39: case 40:
        return CIERTO;
    default:
        return FALSO;
    }
}

// A vector of the type's length, every value 0 and flagged default.
static void inicia_datos(uint16_t tipo, array_t **datos, array_t **def_defecto)
{
    // The two vectors run in parallel, one value and one flag per datum, and their length is set
    // by the type. Both belong to the caller, who must destroy them.
    const uint16_t n = defperf_num_datos_reales_perfil(tipo);
    *datos = arr_Crear(0, elem_DOUBLE, 0);
    *def_defecto = arr_Crear(0, elem_BOOL, 0);
    for (uint16_t i = 0; i < n; i++) {
        arr_AnyadirDouble(*datos, 0.0);
        arr_AnyadirBOOL(*def_defecto, CIERTO);
    }
}

static void pon_dato(array_t *datos, array_t *def_defecto, uint16_t tipo, int dato, double valor)
{
    // The datum must be one that the type has, since its position is looked up by type. Writing
    // the value and clearing the flag go together: a value left flagged as default would not count
    // as entered.
    const uint16_t i = defperf_indice_tipo_dato_real(tipo, dato);
    arr_SetDouble(datos, i, valor);
    arr_SetBOOL(def_defecto, i, FALSO);
}

static double dato(const array_t *datos, uint16_t tipo, int tipo_dato) { return defperf_valor_dato_real(tipo, datos, tipo_dato); }

// The new type's data from an old record (every datum not set keeps its
// default flag and the value 0).
static void datos_perfil_nuevo(int codigo, uint16_t tipo, const double *v, array_t *datos, array_t *def)
{
    auto pon = [&](int d, double x) { pon_dato(datos, def, tipo, d, x); };
    const double ala = v[ALA], alma = v[ALMA];
    // Radians to whole degrees, rounded up: 44.2 degrees gives 45. The 1e-9 stops conversion noise
    // from raising an exact angle, so 45.0000000001 stays 45 instead of becoming 46. Only codes 26
    // and 27 use it.
    const double grados = std::ceil(v[21] * 180.0 / M_PI - 1e-9);
    switch (codigo) {
    // The rolled codes, 0 to 9, keep distances from the axes, so an overall size is twice one of
    // them or the sum of two. With YNO = 0.10 a symmetric section is 0.20 high.
    case 0: pon(D_D_TUBO, 2 * v[XNE]); pon(D_E, ala); break;
    case 1:
        pon(D_H, 2 * v[YNO]); pon(D_B, 2 * v[XNO]); pon(D_E_ALMA, alma); pon(D_E1, ala);
        pon(D_AREA, v[11]); pon(D_IYY, v[9]); pon(D_IZZ, v[8]); pon(D_IT, v[10]);
        break;
    case 2: case 6:
        // The old record holds the pair, the new type one member, so area and D_IYY are halved:
        // 0.0040 becomes 0.0020. The data not put here keep their default flag.
        pon(D_BV, v[YNO] + v[YSO]); pon(D_BH, v[XSE]); pon(D_E, ala);
        pon(D_AREA, v[11] / 2); pon(D_IYY, v[9] / 2); pon(D_CZ, v[YSE]);
        break;
    case 3: case 4:
        // Codes 3 and 4 share type 7 and the same dimensions. Only code 4 passes on a torsion
        // constant, halved like the area; for code 3 it stays flagged as default.
        pon(D_H, 2 * v[YNO]); pon(D_B, v[XNO]); pon(D_E_ALMA, alma); pon(D_E1, ala);
        pon(D_AREA, v[11] / 2); pon(D_IYY, v[9] / 2);
        if (codigo == 4) pon(D_IT, v[10] / 2);
        break;
    case 5:
        pon(D_H, 2 * v[YNO]); pon(D_B, v[XNE] + v[XNO]); pon(D_E_ALMA, alma); pon(D_E1, ala);
        pon(D_AREA, v[11]); pon(D_IYY, v[9]); pon(D_IZZ, v[8]); pon(D_IT, v[10]); pon(D_CY, v[XSE]);
        break;
    case 7: pon(D_BV, 2 * v[YNO]); pon(D_BH, 2 * v[XNO]); pon(D_EV, ala); pon(D_EH, ala); break;
    case 8:
        pon(D_BV, v[YSE] + v[YNE]); pon(D_BH, v[XSO] + v[XSE]); pon(D_E, ala);
        pon(D_AREA, v[11]); pon(D_IYY, v[9]); pon(D_IZZ, v[8]); pon(D_IT, v[10]); pon(D_CY, v[XSE]); pon(D_CZ, v[YSE]);
        break;
    case 9:
        pon(D_H, v[YNE] + v[YSE]); pon(D_B, 2 * v[XSO]); pon(D_E_ALMA, alma); pon(D_E1, ala);
        pon(D_AREA, v[11]); pon(D_IYY, v[9]); pon(D_IZZ, v[8]); pon(D_IT, v[10]); pon(D_CZ, v[YSE]);
        break;
    // From code 10 on the overall sizes are read directly from positions 15 to 20. The wall of
    // this tube is in ALMA, whereas that of code 0 is in ALA.
    case 10: pon(D_D_TUBO, v[15]); pon(D_E, alma); break;
    case 11: pon(D_BV, v[17]); pon(D_BH, v[15]); pon(D_E, alma); pon(D_R, v[14]); break;
    case 12: case 13: case 14:
        pon(D_H, v[17]); pon(D_B, v[15]); pon(D_A, v[19]); pon(D_E, ala); pon(D_R, v[14]);
        break;
    case 15: case 16: case 33: pon(D_H, v[17]); pon(D_B, v[15]); pon(D_E, ala); pon(D_R, v[14]); break;
    case 17: case 18: case 19: case 31:
        pon(D_BV, v[17]); pon(D_BH, v[15]); pon(D_RV, v[20]); pon(D_RH, v[19]); pon(D_E, ala); pon(D_R, v[14]);
        break;
    case 20: case 21: case 22: case 30: case 32:
        pon(D_BV, v[17]); pon(D_BH, v[15]); pon(D_E, ala); pon(D_R, v[14]);
        break;
    case 23:
        // The two widths sit in reverse order in the old record: position 16 is the first and 15
        // the second, and the same holds for 20 and 19 with D_A1 and D_A2.
        pon(D_H, v[17]); pon(D_B1, v[16]); pon(D_B2, v[15]); pon(D_A1, v[20]); pon(D_A2, v[19]);
        pon(D_E, ala); pon(D_R, v[14]);
        break;
    case 24: pon(D_H, v[17]); pon(D_B1, v[16]); pon(D_B2, v[15]); pon(D_E, ala); pon(D_R, v[14]); break;
    case 25: pon(D_H, v[17]); pon(D_B, v[15]); pon(D_A, v[19]); pon(D_E, ala); pon(D_R, v[14]); break;
    case 26:
        // The positions differ from those of codes 23 and 24: here the first width is at 15 and
        // the second at 19, and the thickness comes from ALMA instead of ALA.
        pon(D_H, v[17]); pon(D_B1, v[15]); pon(D_B2, v[19]); pon(D_A, v[20]); pon(D_E, alma); pon(D_R, v[14]);
        pon(D_AH, grados);
        break;
    case 27:
        pon(D_H, v[17]); pon(D_B, v[15]); pon(D_A, v[19]); pon(D_E, alma); pon(D_R, v[14]); pon(D_AH, grados);
        break;
    case 28: case 29:
        pon(D_H, v[17]); pon(D_B, v[15]); pon(D_A, v[19]); pon(D_E, alma); pon(D_R, v[14]);
        // D_AI is a sum of thickness, position 20 and radius: 0.002 + 0.010 + 0.003 gives 0.015.
        pon(D_AI, alma + v[20] + v[14]); pon(D_BI_CRRC, v[21]); pon(D_HP, v[18]);
        break;
    case 34: case 36: case 39: case 40:
        // Position 17 is the height between the flanges, and the new type wants the total: 0.300
        // with flanges of 0.015 gives 0.330. Code 37 below adds a single flange.
        pon(D_H, 2 * ala + v[17]); pon(D_B, v[15]); pon(D_E_ALMA, alma); pon(D_E1, ala);
        break;
    case 35: pon(D_B, v[15]); pon(D_E_ALMA, alma); pon(D_E1, ala); break;
    case 37: pon(D_H, ala + v[17]); pon(D_B, v[15]); pon(D_E_ALMA, alma); pon(D_E1, ala); break;
    // The inner sizes grow by the walls that close them: the height by two of ALA and the width by
    // two of ALMA.
    case 38: pon(D_BV, 2 * ala + v[17]); pon(D_BH, 2 * alma + v[15]); pon(D_EV, alma); pon(D_EH, ala); break;
    case 41:
        pon(D_H, 2 * ala + v[17]); pon(D_E_ALMA, alma); pon(D_B1, v[16]); pon(D_B2, v[15]); pon(D_BS, v[21]);
        pon(D_BI, ala);
        break;
    case 42: pon(D_BV, v[17]); pon(D_BH, v[15]); break;
    case 43: pon(D_D_REDONDO, v[15]); break;
    // The section has no dimensions, only its properties, so nothing could be computed for a datum
    // left out here.
    case 44: pon(D_AREA, v[11]); pon(D_IYY, v[9]); pon(D_IZZ, v[8]); pon(D_IT, v[10]); break;
    default: ERROR_INTERNO(); break;
    }
}

/* ---------------------------------------------------------------- names */

static bool empieza_por(const std::string &s, const std::string &p) { return s.compare(0, p.size(), p) == 0; }

// "2UPN100" -> "UPN100", "2xL50" -> "L50": the pair mark of a paired section.
static void quita_marca_doble(std::string &nombre)
{
    // A digit after the 2 means that the 2 belongs to a size, so "200" and "20x3" stay as they
    // are. A name that is just "2" is kept too.
    if (nombre.size() > 1 && nombre[0] == '2' && !(nombre[1] >= '0' && nombre[1] <= '9')) {
        nombre.erase(0, 1);
        if (!nombre.empty() && (nombre[0] == 'x' || nombre[0] == 'X')) nombre.erase(0, 1);
    }
}

static bool referencia_con_nombre(const array_t *tabla, const std::string &nombre)
{
    // The comparison is with the new names, since those are the ones that must not repeat within
    // the table.
    for (uint32_t i = 0; i < arr_GetNumElementos(tabla); i++)
        if (nombre == ((const antperf_ref_serie_t *)arr_GetPuntero(tabla, i))->nombre_nuevo) return true;
    return false;
}

static std::string nombre_serie_nuevo(const array_t *tabla, const std::string &antiguo)
{
    // An unnamed series is called after its place in the table: with four references already there
    // it becomes "P5".
    const std::string base = antiguo.empty() ? "P" + std::to_string(arr_GetNumElementos(tabla) + 1) : antiguo;
    std::string nombre = base;
    // Repeated names are numbered from 2 and tried until one is free: a second "IPE" becomes
    // "IPE(2)" and a third "IPE(3)".
    for (int k = 2; referencia_con_nombre(tabla, nombre); k++) nombre = base + "(" + std::to_string(k) + ")";
    return nombre;
}

/* ---------------------------------------------------------------- converting one series */

static antperf_ref_perfil_t *nueva_ref_perfil(void) { return (antperf_ref_perfil_t *)mem_calloc(1, sizeof(antperf_ref_perfil_t)); }

// Has the form arr_DestruirPunteros asks of a release function. The reference owns both names, and
// nombre_previo is NULL unless the profile was renamed.
static void libera_ref_perfil(void *p)
{
    antperf_ref_perfil_t *r = (antperf_ref_perfil_t *)p;
    if (r == NULL) return;
    cad_libera(r->nombre);
    if (r->nombre_previo != NULL) cad_libera(r->nombre_previo);
    mem_free(r);
}

// Frees the reference with its names and all its profile references. The converted series is a
// separate object and is not touched.
static void libera_ref_serie(void *p)
{
    antperf_ref_serie_t *r = (antperf_ref_serie_t *)p;
    if (r == NULL) return;
    cad_libera(r->nombre_antiguo);
    cad_libera(r->nombre_nuevo);
    if (r->perfiles != NULL) arr_DestruirPunteros(r->perfiles, libera_ref_perfil);
    mem_free(r);
}

// One old profile into the series (the profile step), with its reference.
static void convierte_perfil(serie_t *serie, int codigo, const std::string &nombre_serie, const perfil_antiguo_t &p,
                             antperf_ref_perfil_t *ref)
{
    const BOOL doble = es_perfil_doble(codigo);
    std::string nombre = p.nombre;
    // The mark goes before the name is compared with the series name. Otherwise the 2 of "2UPN100"
    // could be taken for the start of a size and the series name put in front of it.
    if (doble) quita_marca_doble(nombre);
    // A name that starts with a digit is taken as a size and gets the series name in front: "100"
    // in "IPE" gives "IPE100". Any other name stands as it is, and an empty one becomes the series
    // name.
    std::string completo = nombre.empty() ? nombre_serie
                           : (!empieza_por(nombre, nombre_serie) && nombre[0] >= '0' && nombre[0] <= '9')
                               ? nombre_serie + nombre
                               : nombre;
    // The series name just added may carry the mark itself: "100" in the series "2UPN" gives
    // "2UPN100" and is left as "UPN100".
    if (doble) quita_marca_doble(completo);
    std::string unico = completo;
    for (int k = 2; arr_BuscarCADENA(serie->nombres_perfiles, unico.c_str()) >= 0; k++)
        unico = completo + "(" + std::to_string(k) + ")";
    ref->nombre = cad_duplica(unico.c_str());
    // Set only when the name had to be numbered; escribe_informe takes a non-NULL value as the
    // sign to report the renaming.
    ref->nombre_previo = unico != completo ? cad_duplica(completo.c_str()) : NULL;
    // Stands until the profile really enters the series. If it is refused, convierte_serie
    // replaces this mark once the series is complete.
    ref->indice_nuevo = ANTPERF_NINGUNO;

    const uint16_t tipo = serie->tipo_perfil;
    array_t *datos = NULL, *def = NULL;
    inicia_datos(tipo, &datos, &def);
    datos_perfil_nuevo(codigo, tipo, p.v, datos, def);
    if (tipo == 14 || tipo == 15) {
        // a tube whose wall leaves no bore is thinned to keep 1 mm of it
        const double D = dato(datos, tipo, D_D_TUBO), e = dato(datos, tipo, D_E);
        // A tube of D = 0.050 with e = 0.025 has no bore: 0.051 > 0.050, so the wall becomes
        // 0.0245. The test D > 0.001 keeps the new wall positive; a smaller tube goes unchanged to
        // the dimension check.
        if (2 * e + 0.001 > D && D > 0.001) {
            // A previous thickness above 0 is also the sign by which the report knows that the
            // wall was changed.
            ref->espesor_previo = e;
            ref->espesor_nuevo = (D - 0.001) / 2;
            arr_SetDouble(datos, defperf_indice_tipo_dato_real(tipo, D_E), ref->espesor_nuevo);
        }
    }
    // Runs after the thinning, so that a mended tube is judged by its new wall. A profile that
    // fails here is not added to the series; only its reference remains.
    const int error = errperf_cod_error_revision_cotas(tipo, datos);
    if (error != ERRPERF_NO_HAY_ERROR) {
        ref->tipo_error = ANTPERF_ERROR_COTAS;
        ref->codigo_error = error;
    } else {
        // entered properties that do not match the dimensions: all computed
        const int error_defecto = errperf_cod_error_datos_reales_admiten_por_defecto(tipo, datos, def);
        // The count is taken before the profile is added, so it equals the index the profile is
        // about to receive.
        ref->indice_nuevo = serperf_num_perfiles(serie);
        if (error_defecto != ERRPERF_NO_HAY_ERROR) {
            ref->tipo_error = ANTPERF_ERROR_DEFECTO;
            ref->codigo_error = error_defecto;
            // The profile is kept with its dimensions, but the flags are not passed on, so its
            // entered properties are dropped. This is a milder case than ANTPERF_ERROR_COTAS,
            // where the profile is lost.
            serperf_anyade_perfil_por_defecto(serie, unico.c_str(), datos);
        } else {
            serperf_anyade_perfil(serie, unico.c_str(), datos, def);
        }
    }
    arr_Destruir(datos);
    arr_Destruir(def);
}

static void convierte_serie(const serie_antigua_t &antigua, array_t *series, array_t *tabla)
{
    const uint16_t tipo = tipo_perfil_nuevo(antigua.codigo);
    antperf_ref_serie_t *ref = (antperf_ref_serie_t *)mem_calloc(1, sizeof(antperf_ref_serie_t));
    ref->nombre_antiguo = cad_duplica(antigua.nombre.c_str());
    // The name is chosen while this reference is still outside the table; otherwise it would
    // collide with itself and be numbered.
    ref->nombre_nuevo = cad_duplica(nombre_serie_nuevo(tabla, antigua.nombre).c_str());
    ref->contiene_referencias = CIERTO;
    ref->codigo_antiguo = antigua.codigo;
    ref->perfiles = arr_Crear(0, elem_PUNTERO, 0);
    serie_t *serie = serperf_crea(ref->nombre_nuevo, "", tipo);
    // profiles are named after the old series (after the new name when the
    // old one is empty)
    const std::string nombre_serie = antigua.nombre.empty() ? std::string(ref->nombre_nuevo) : antigua.nombre;
    for (const perfil_antiguo_t &p : antigua.perfiles) {
        antperf_ref_perfil_t *rp = nueva_ref_perfil();
        convierte_perfil(serie, antigua.codigo, nombre_serie, p, rp);
        // Every old profile gets a reference, refused ones included, because the old profile index
        // is used directly as the position in this array.
        arr_AnyadirPuntero(ref->perfiles, rp);
    }
    // A series must not stay empty, because references to refused profiles are sent to index 0.
    // The default profile of the type then takes the name of the series.
    if (serperf_num_perfiles(serie) == 0) {
        array_t *datos = NULL, *def = NULL;
        perdefec_perfil_por_defecto(tipo, &datos, &def);
        serperf_anyade_perfil(serie, ref->nombre_nuevo, datos, def);
        arr_Destruir(datos);
        arr_Destruir(def);
        ref->incorporado_perfil_por_defecto = CIERTO;
    }
    for (uint32_t i = 0; i < arr_GetNumElementos(ref->perfiles); i++) {
        antperf_ref_perfil_t *rp = (antperf_ref_perfil_t *)arr_GetPuntero(ref->perfiles, i);
        // A refused profile is replaced by the first one of the series. This has to follow the
        // step above, which guarantees that index 0 exists.
        if (rp->indice_nuevo == ANTPERF_NINGUNO) rp->indice_nuevo = 0;
    }
    // Series and reference are appended together so that both arrays share one index;
    // escribe_informe walks them side by side. From here on the arrays own the two objects.
    arr_AnyadirPuntero(series, serie);
    arr_AnyadirPuntero(tabla, ref);
}

/* ---------------------------------------------------------------- starting a conversion */

static antperf_datos_t *nuevo_estado(int32_t origen, BOOL admite_pieza_no_definida)
{
    // The zeroed block matters: the optional arrays start as NULL, which libera_estado tests, and
    // the warning flags start as FALSO.
    antperf_datos_t *d = (antperf_datos_t *)mem_calloc(1, sizeof(antperf_datos_t));
    d->origen = origen;
    d->admite_pieza_no_definida = admite_pieza_no_definida;
    d->tabla_referencias = arr_Crear(0, elem_PUNTERO, 0);
    d->tablas_rehusadas = arr_Crear(0, elem_CADENA, 0);
    return d;
}

// Reads the old block at the file's current position and puts the converted series in
// *series_perfiles. Answers NULL, with *series_perfiles untouched, when the block has no series.
// Otherwise the state must end in antperf_convierte_perfiles_antiguos, which reports and frees it.
antperf_datos_t *antperf_inicia_conversion_obra(FILE *fichero, BOOL admite_pieza_no_definida,
                                                array_t **series_perfiles)
{
    ASERTO(*series_perfiles == NULL);
    antperf_restaura_tablas();
    // The block is read completely before the state or any series is created, so a damaged block
    // is met while there is nothing converted yet.
    const std::vector<serie_antigua_t> antiguas = lee_tablas_obra(fichero);
    if (antiguas.empty()) return NULL;
    antperf_datos_t *d = nuevo_estado(1, admite_pieza_no_definida);
    array_t *series = arr_Crear(0, elem_PUNTERO, 0);
    for (const serie_antigua_t &s : antiguas) convierte_serie(s, series, d->tabla_referencias);
    // Reached with a non-NULL value only if the assertion lets the run continue; the earlier
    // series are then freed before the pointer is overwritten.
    if (*series_perfiles != NULL) serperf_libera_series(series_perfiles);
    *series_perfiles = series;
    return d;
}

// Here the series of the table wait in series_leidas with their references in series_ref, while
// the job starts with an empty array and an empty tabla_referencias. This differs from the job's
// block, whose series all enter the job at once.
antperf_datos_t *antperf_inicia_conversion_tablas(BOOL admite_pieza_no_definida, BOOL la_primera_serie_es_uno,
                                                  array_t **series_perfiles)
{
    ASERTO(*series_perfiles == NULL);
    antperf_restaura_tablas();
    antperf_datos_t *d = nuevo_estado(0, admite_pieza_no_definida);
    d->la_primera_serie_es_uno = la_primera_serie_es_uno;
    d->series_leidas = arr_Crear(0, elem_PUNTERO, 0);
    d->series_ref = arr_Crear(0, elem_PUNTERO, 0);
    d->referencia_usadas = arr_Crear(0, elem_U_SHORT, 0);
    std::vector<serie_antigua_t> antiguas;
    if (lee_mt_perfs(ANTPERF_FICHERO_MT_PERFS, antiguas)) {
        for (const serie_antigua_t &s : antiguas) convierte_serie(s, d->series_leidas, d->series_ref);
    } else {
        // A table that cannot be used does not stop the conversion: its name is kept for the
        // report, and whatever was read into the local vector is ignored.
        arr_AnyadirCADENA(d->tablas_rehusadas, ANTPERF_FICHERO_MT_PERFS);
    }
    if (*series_perfiles != NULL) serperf_libera_series(series_perfiles);
    *series_perfiles = arr_Crear(0, elem_PUNTERO, 0);
    return d;
}

/* ---------------------------------------------------------------- the report */

// The report's lines; each block ends with " ---".  atencion: a block the
// library conversion keeps the report for.
struct informe_t {
    std::string texto;
    bool hay_bloques = false;
    bool atencion = false;
};

static const char *txt(uint16_t n) { return msg_texto(PERFIL2_CATALOGO, n); }

// The line end is written out in full because the report file is opened in binary mode.
static void linea(informe_t &inf, const std::string &s) { inf.texto += s + "\r\n"; }
static void fin_bloque(informe_t &inf, bool atencion)
{
    linea(inf, " ---");
    inf.hay_bloques = true;
    // Only ever raised: a later block without importance does not cancel an earlier one that needs
    // attention.
    if (atencion) inf.atencion = true;
}

static std::string entre_comillas(const char *s) { return std::string("\"") + (s != NULL ? s : "") + "\""; }

static std::string cabecera_perfil(const serie_t *serie, const antperf_ref_perfil_t *rp)
{
    return std::string(txt(72)) + " " + entre_comillas(serie->nombre) + ", " + txt(80) + " " +
           entre_comillas(rp->nombre) + ":";
}

// The blocks of a conversion: d's flags and refused tables, then every
// series of the array with its reference in refs.
static void escribe_informe(informe_t &inf, const antperf_datos_t *d, const array_t *refs, const array_t *series)
{
    // The heading is written without closing a block, so a report with nothing more in it leaves
    // hay_bloques false and is not shown.
    linea(inf, txt(133));
    for (uint32_t i = 0; i < arr_GetNumElementos(d->tablas_rehusadas); i++) {
        char *l = cad_formato(txt(209), arr_GetCADENA(d->tablas_rehusadas, i));
        linea(inf, l);
        cad_libera(l);
        fin_bloque(inf, true);
    }
    if (d->se_encontraron_indefinidos) {
        linea(inf, txt(1));
        linea(inf, txt(d->admite_pieza_no_definida ? 0 : 2));
        fin_bloque(inf, true);
    }
    if (d->perfil_de_seccion_variable_con_canto_nulo) {
        linea(inf, txt(134));
        fin_bloque(inf, true);
    }
    if (d->aviso_acero) {
        // The index of the default steel is checked against the number of steels before its name
        // is asked for. Without a steel list, or with an index beyond it, the line is written with
        // no name.
        const uint16_t defecto = DatMater.acero_laminado_defecto;
        const char *acero =
            DatMater.aceros_laminados != NULL && defecto < acerolam_num_aceros() ? acerolam_nombre(defecto) : "";
        linea(inf, std::string(txt(207)) + " " + (acero != NULL ? acero : "") + ".");
        fin_bloque(inf, true);
    }
    const uint32_t n = arr_GetNumElementos(refs);
    ASERTO(n == arr_GetNumElementos(series));
    // Both lengths limit the loop, so if the assertion above lets the run continue, the longer
    // array is not matched with entries that do not exist.
    for (uint32_t i = 0; i < n && i < arr_GetNumElementos(series); i++) {
        const antperf_ref_serie_t *r = (const antperf_ref_serie_t *)arr_GetPuntero(refs, i);
        const serie_t *serie = (const serie_t *)arr_GetPuntero(series, i);
        // The names differ when the old one was empty or already taken. Nothing is lost by that,
        // so the block does not ask for attention.
        if (strcmp(r->nombre_antiguo, r->nombre_nuevo) != 0) {
            linea(inf, txt(81));
            linea(inf, std::string(txt(82)) + " " + entre_comillas(r->nombre_antiguo) + ".");
            linea(inf, std::string(txt(83)) + " " + entre_comillas(r->nombre_nuevo) + ".");
            fin_bloque(inf, false);
        }
        if (r->incorporado_perfil_por_defecto) {
            linea(inf, std::string(txt(72)) + " " + entre_comillas(serie->nombre) + ":");
            linea(inf, txt(74));
            linea(inf, std::string(txt(75)) + ": " + entre_comillas(serperf_nombre_perfil(serie, 0)) + ".");
            fin_bloque(inf, true);
        }
        // Series added by antperf_anyade_serie_leida come without profile references, so there is
        // nothing more to tell about them.
        if (!r->contiene_referencias) continue;
        for (uint32_t j = 0; j < arr_GetNumElementos(r->perfiles); j++) {
            const antperf_ref_perfil_t *rp = (const antperf_ref_perfil_t *)arr_GetPuntero(r->perfiles, j);
            // One profile may produce several blocks, since a renaming, a thinned wall and an
            // error are independent of each other.
            if (rp->nombre_previo != NULL) {
                linea(inf, cabecera_perfil(serie, rp));
                linea(inf, std::string(txt(76)) + " (" + entre_comillas(rp->nombre_previo) + ").");
                linea(inf, txt(3));
                fin_bloque(inf, false);
            }
            if (rp->espesor_previo > 0.0) {
                linea(inf, cabecera_perfil(serie, rp));
                // Thicknesses are kept in metres and shown in millimetres: 0.025 is printed as 25.
                char *l = cad_formato(txt(208), rp->espesor_previo * 1000.0, rp->espesor_nuevo * 1000.0);
                linea(inf, l);
                cad_libera(l);
                fin_bloque(inf, true);
            }
            if (rp->tipo_error == ANTPERF_ERROR_COTAS) {
                linea(inf, cabecera_perfil(serie, rp));
                linea(inf, errperf_texto_error(rp->codigo_error));
                // The profile named here is the one that takes the place of the refused one, found
                // through the reference's new index.
                linea(inf, std::string(txt(77)) + " " + entre_comillas(serperf_nombre_perfil(serie, rp->indice_nuevo)) +
                               ".");
                fin_bloque(inf, true);
            } else if (rp->tipo_error == ANTPERF_ERROR_DEFECTO) {
                linea(inf, cabecera_perfil(serie, rp));
                linea(inf, std::string(errperf_texto_error(rp->codigo_error)) + ".");
                linea(inf, txt(78));
                fin_bloque(inf, false);
            } else if (rp->tipo_error != 0) {
                ERROR_INTERNO();
            }
        }
    }
}

// Writes the report and shows it when it stays (solo_atencion: only for
// what needs attention), then deletes it.
static void informa(const antperf_datos_t *d, const array_t *refs, const array_t *series, bool solo_atencion,
                    antperf_muestra_fichero_t mostrar)
{
    informe_t inf;
    escribe_informe(inf, d, refs, series);
    // With solo_atencion a conversion that only renamed profiles or recomputed properties passes
    // in silence; otherwise any block is enough.
    if (!(solo_atencion ? inf.atencion : inf.hay_bloques)) return;
    FILE *f = lc_fopen(ANTPERF_FICHERO_LISTADO, "wb", MODULO_FUENTE, __LINE__);
    lc_fwrite(inf.texto.data(), 1, inf.texto.size(), f, MODULO_FUENTE, __LINE__);
    lc_fclose(f);
    // The file is deleted as soon as this call returns, so mostrar must have finished with it by
    // then.
    if (mostrar != NULL) mostrar(ANTPERF_FICHERO_LISTADO);
    vdir_borra_fichero(ANTPERF_FICHERO_LISTADO);
}

// Frees the state with its references and the series still waiting in series_leidas. The series
// given to the job or to the library are not part of it and live on.
static void libera_estado(antperf_datos_t *d)
{
    arr_DestruirPunteros(d->tabla_referencias, libera_ref_serie);
    if (d->series_ref != NULL) arr_DestruirPunteros(d->series_ref, libera_ref_serie);
    if (d->series_leidas != NULL) serperf_libera_series(&d->series_leidas);
    if (d->referencia_usadas != NULL) arr_Destruir(d->referencia_usadas);
    if (d->tablas_rehusadas != NULL) arr_Destruir(d->tablas_rehusadas);
    mem_free(d);
}

// Last step of a conversion begun by either antperf_inicia function. It reports on the job's
// series and frees the state, so datos_antperf must not be used afterwards, nor any reference
// taken from it.
void antperf_convierte_perfiles_antiguos(antperf_datos_t *datos_antperf, array_t **series_perfiles,
                                         antperf_muestra_fichero_t mostrar)
{
    ASERTO_PUNTERO(datos_antperf);
    if (datos_antperf == NULL) return;
    antperf_datos_t *d = datos_antperf;
    // A conversion from the job's block never has the arrays of the table conversion nor undefined
    // pieces; finding them means that two states were mixed.
    if (d->origen == 1)
        ASERTO(d->series_leidas == NULL && d->series_ref == NULL && d->referencia_usadas == NULL &&
               !d->se_encontraron_indefinidos);
    else if (d->origen != 0)
        ERROR_INTERNO();
    // The report pairs the series with tabla_referencias, so both must have the same length by
    // now. An array without series is released instead of being left with the job, and no report
    // is made.
    if (*series_perfiles != NULL && arr_GetNumElementos(*series_perfiles) > 0)
        informa(d, d->tabla_referencias, *series_perfiles, false, mostrar);
    else if (*series_perfiles != NULL)
        serperf_libera_series(series_perfiles);
    libera_estado(d);
}

/* ---------------------------------------------------------------- a library from the tables */

array_t *antperf_convierte_tablas_biblioteca(int32_t codigo_laminados, int32_t codigo_conformados,
                                             antperf_muestra_fichero_t mostrar)
{
    antperf_restaura_tablas();
    antperf_datos_t *d = nuevo_estado(0, FALSO);
    array_t *series = arr_Crear(0, elem_PUNTERO, 0);
    const struct {
        const char *formato;
        int32_t codigo;
        int familia;
    } tablas[] = {{ANTPERF_FICHERO_LAMINADOS, codigo_laminados, 0},
                  {ANTPERF_FICHERO_CONFORMADOS, codigo_conformados, 1},
                  {ANTPERF_FICHERO_ARMADOS, codigo_laminados, 2}};
    for (const auto &t : tablas) {
        char *fichero = cad_formato(t.formato, (int)t.codigo);
        // Declared inside the loop so that a table refused half way leaves nothing behind and
        // cannot mix with the next one. Each table is accepted or refused on its own.
        std::vector<serie_antigua_t> antiguas;
        if (lee_tabla(fichero, t.familia, antiguas)) {
            for (const serie_antigua_t &s : antiguas) convierte_serie(s, series, d->tabla_referencias);
        } else {
            arr_AnyadirCADENA(d->tablas_rehusadas, fichero);
        }
        cad_libera(fichero);
    }
    // The report needs both the references and the series, so it comes before either is freed.
    // Only blocks that ask for attention, such as a refused table, make it appear.
    informa(d, d->tabla_referencias, series, true, mostrar);
    libera_estado(d);
    // When no table gave a series, the empty array is released before the return.
    if (arr_GetNumElementos(series) == 0) serperf_libera_series(&series);
    return series;
}

array_t *antperf_conversion_biblioteca(void (*func_di_DlogEditScrollFich)(void))
{
    (void)func_di_DlogEditScrollFich;   // shows nothing: the report needs the file's name
    const int32_t lam = DatMater.normaAceroLam, conf = DatMater.normaAceroConf;
    const std::pair<const char *, int32_t> ficheros[] = {
        {ANTPERF_FICHERO_LAMINADOS, lam}, {ANTPERF_FICHERO_CONFORMADOS, conf}, {ANTPERF_FICHERO_ARMADOS, lam}};
    for (const auto &f : ficheros) {
        char *nombre = cad_formato(f.first, (int)f.second);
        const BOOL existe = vdir_existe_fichero(nombre);
        cad_libera(nombre);
        // All three tables must be present; one missing is enough to give up before anything is
        // converted. The name is freed ahead of this return so that both paths release it.
        if (!existe) return NULL;
    }
    return antperf_convierte_tablas_biblioteca(lam, conf, NULL);
}

/* ---------------------------------------------------------------- the reference table */

static const antperf_ref_serie_t *ref_serie(const array_t *tabla, uint16_t indice_serie)
{
    // The bound is asserted and then tested again, so a bad index gives NULL even where the
    // assertion does not stop the run. Callers have to allow for that NULL.
    ASERTO(tabla != NULL && indice_serie < arr_GetNumElementos(tabla));
    if (tabla == NULL || indice_serie >= arr_GetNumElementos(tabla)) return NULL;
    return (const antperf_ref_serie_t *)arr_GetPuntero(tabla, indice_serie);
}

// Translates an old profile index into the index within the converted series. If old profile 3 was
// refused, 4 becomes 3 while 3 itself becomes 0. An invalid index also answers 0, so the result
// alone does not reveal it.
uint16_t antperf_indice_perfil_nuevo(const array_t *tabla_referencias, uint16_t indice_serie, uint16_t indice_perfil)
{
    const antperf_ref_serie_t *r = ref_serie(tabla_referencias, indice_serie);
    ASERTO(r != NULL && r->contiene_referencias && indice_perfil < arr_GetNumElementos(r->perfiles));
    if (r == NULL || !r->contiene_referencias || indice_perfil >= arr_GetNumElementos(r->perfiles)) return 0;
    return ((const antperf_ref_perfil_t *)arr_GetPuntero(r->perfiles, indice_perfil))->indice_nuevo;
}

int32_t antperf_codigo_antiguo_serie(const array_t *tabla_referencias, uint16_t indice_serie)
{
    const antperf_ref_serie_t *r = ref_serie(tabla_referencias, indice_serie);
    ASERTO(r != NULL && r->contiene_referencias);
    // 0 is a real code as well, so the fallback cannot be told from it by its value.
    return r != NULL ? r->codigo_antiguo : 0;
}

uint16_t antperf_indice_serie_nueva(uint16_t numSerie, const antperf_datos_t *datos_antperf, const void *material)
{
    ASERTO(material == NULL);
    ASERTO_PUNTERO(datos_antperf);
    if (datos_antperf == NULL) return numSerie;
    // Numbering from 1 belongs to the conversion from tables alone; the job's block is always
    // numbered from 0.
    ASERTO(datos_antperf->origen != 1 || !datos_antperf->la_primera_serie_es_uno);
    if (!datos_antperf->la_primera_serie_es_uno) return numSerie;
    ASERTO(numSerie > 0);
    // Series 1 becomes index 0. A number 0 is outside the range; it is asserted and then answered
    // as 0 so that the subtraction does not wrap to 65535.
    return numSerie > 0 ? (uint16_t)(numSerie - 1) : 0;
}

antperf_ref_serie_t *antperf_copia_referencia_serie(const antperf_ref_serie_t *ref)
{
    ASERTO_PUNTERO(ref);
    if (ref == NULL) return NULL;
    antperf_ref_serie_t *c = (antperf_ref_serie_t *)mem_calloc(1, sizeof(antperf_ref_serie_t));
    *c = *ref;
    // After the plain structure copy both references point to the same strings and array. Each
    // owned pointer must be replaced, or freeing one reference would leave the other with released
    // memory.
    c->nombre_antiguo = cad_duplica(ref->nombre_antiguo);
    c->nombre_nuevo = cad_duplica(ref->nombre_nuevo);
    c->perfiles = arr_Crear(0, elem_PUNTERO, 0);
    // The copy always gets an array of its own, empty when the source has none.
    for (uint32_t i = 0; ref->perfiles != NULL && i < arr_GetNumElementos(ref->perfiles); i++) {
        const antperf_ref_perfil_t *p = (const antperf_ref_perfil_t *)arr_GetPuntero(ref->perfiles, i);
        antperf_ref_perfil_t *q = nueva_ref_perfil();
        *q = *p;
        q->nombre = cad_duplica(p->nombre);
        // NULL is carried over as NULL because it means that the profile was not renamed.
        q->nombre_previo = p->nombre_previo != NULL ? cad_duplica(p->nombre_previo) : NULL;
        arr_AnyadirPuntero(c->perfiles, q);
    }
    return c;
}

void antperf_libera_referencia_serie(void *ref) { libera_ref_serie(ref); }

// Adds a series that is already in the new form, so it needs no translation of profiles. The state
// takes ownership and libera_estado frees it. If an argument is missing nothing is stored, and the
// series stays with the caller.
void antperf_anyade_serie_leida(antperf_datos_t *datos_antperf, serie_t *serie)
{
    ASERTO(datos_antperf != NULL && datos_antperf->series_leidas != NULL && datos_antperf->series_ref != NULL);
    ASERTO_PUNTERO(serie);
    if (datos_antperf == NULL || datos_antperf->series_leidas == NULL || datos_antperf->series_ref == NULL ||
        serie == NULL)
        return;
    antperf_ref_serie_t *r = (antperf_ref_serie_t *)mem_calloc(1, sizeof(antperf_ref_serie_t));
    // Old and new names are equal, so the report shows no renaming for this series.
    r->nombre_antiguo = cad_duplica(serie->nombre);
    r->nombre_nuevo = cad_duplica(serie->nombre);
    // Marks that old profile indices cannot be translated here: antperf_indice_perfil_nuevo
    // asserts on such a reference and answers 0.
    r->contiene_referencias = FALSO;
    r->codigo_antiguo = 1;
    r->perfiles = arr_Crear(0, elem_PUNTERO, 0);
    // The two arrays grow together, so the same index finds the series and its reference.
    arr_AnyadirPuntero(datos_antperf->series_leidas, serie);
    arr_AnyadirPuntero(datos_antperf->series_ref, r);
}
