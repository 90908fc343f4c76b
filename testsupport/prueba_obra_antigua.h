// prueba_obra_antigua.h - an old-format job written byte by byte for the
// tests of its import: the archive area with the job's record, and its
// optional .GEN, .CEM and .CON files.  Header only.
//
// The area (velkb2c.h): sector 0 is the directory (byte 1: one directory
// sector; the job's entry at bytes 16 to 31, kind 16, its first sector S0
// = 1 high byte first, its name in bytes 8 to 15).  The job's record, from
// S0 (sector n below is S0 + n; numbers high byte first, offsets 1..256):
//   1      titles at 6 and 51 (45 characters), floors at 134, groups at
//          136, columns at 142 (2 digits each), foundation depth at 178
//          (5 characters), the group table's sector G at 245 and the floor
//          table's P at 250 (2 bytes each)
//   2      the user combination count at 6 (1 digit) and its entries at
//          209 + e (code + 3); wind: 'S' at 4, 13, 17, or 'S', 'B', 'U',
//          'P' at 90; code values at 19 to 24, 92 to 96, 255, 256; the four
//          coefficients at 25 to 28 (hundredths, 1 byte)
//   7      combination choices at 238 and 239
//   8 + c  column c: x, y at 1 and 3 (hundredths), gpi and gpf at 5 and 6,
//          reference at 7 (3), floor k's two section values at 10 + 5k and
//          12 + 5k, foundation letter at 150, angle byte at 151, fixing kind
//          at 152, eccentricities at 153 and 155 (thousandths, low byte
//          first)
//   8 + numPilares  buckling flag at 31, floor i's x and y at 32 + 4i, 34 + 4i
//   G + g/7 group g at (g mod 7) x 36: name at 1 (31), floors at 32, the
//          first real at 35 (hundredths); G + 4: loads at 6g + 1 and 6g + 5
//   P, P+1 512 bytes: the foundation's name at 0, floor i's name at
//          17(i + 1) and its height (hundredths) 15 bytes on; P + 2: floor
//          i's wind values at 8i + 1 and 8i + 3
// The .CEM and .CON files are little-endian as the reader expects them.
// A count left at -1 is the size of its list; another value is stored as
// it is (a damaged record).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct prueba_ant_grupo_t {
    std::string nombre;
    int plantas = 1;
    double primer_real = 0.0, sobrecarga = 0.0, muertas = 0.0;
};
struct prueba_ant_planta_t {
    std::string nombre;
    double altura = 3.0, viento_x = 10.0, viento_y = 10.0;
    double pandeo_x = 1.0, pandeo_y = 1.0;
};
struct prueba_ant_pilar_t {
    std::string ref;
    double x = 0.0, y = 0.0;
    int gpi = 0, gpf = 1;
    int angulo = 0;                  // the stored byte
    unsigned exc_x = 0, exc_y = 0;   // raw thousandths
    char cim = 'C';
    int fijacion = 0;
    std::vector<std::pair<int, int>> secciones;   // every floor of the job
};
struct prueba_obra_antigua_t {
    std::string nombre = "VIEJA001";
    std::string titulo_1 = "Obra vieja", titulo_2;
    std::string nombre_cim = "Cimentacion";
    double profundidad = 1.5;
    int num_plantas = -1, num_grupos = -1, num_pilares = -1;
    std::vector<prueba_ant_grupo_t> grupos;
    std::vector<prueba_ant_planta_t> plantas;
    std::vector<prueba_ant_pilar_t> pilares;
    bool con_pandeo = false;
    char viento_en = 0;      // 0 none, 4, 13, 17 ('S') or 90 with viento_letra
    char viento_letra = 'S';
    int coef_viento[4] = {100, 100, 100, 100};   // hundredths at 25..28
    std::vector<int> cce;                         // the user combination entries
    int cmb_238 = 0, cmb_239 = 0;
    int sectores_de_menos = 0;   // sectors cut off the end of the area
};

// The bytes of the area holding the job o.
inline std::string prueba_archivo_obra_antigua(const prueba_obra_antigua_t &o)
{
    const int np = o.num_plantas >= 0 ? o.num_plantas : (int)o.plantas.size();
    const int ng = o.num_grupos >= 0 ? o.num_grupos : (int)o.grupos.size();
    const int nc = o.num_pilares >= 0 ? o.num_pilares : (int)o.pilares.size();
    const int S0 = 1;
    const int G = (int)o.pilares.size() + 9, P = G + 5;
    const int sectores = S0 + P + 3;
    std::string s((size_t)sectores * 256, '\0');
    auto pon1 = [&](int sector, int offset, int v) {
        const size_t i = (size_t)sector * 256 + (size_t)offset - 1;
        if (i < s.size()) s[i] = (char)(v & 0xFF);
    };
    auto pon2 = [&](int sector, int offset, int v) {
        pon1(sector, offset, v >> 8);
        pon1(sector, offset + 1, v);
    };
    auto pon_texto = [&](int sector, int offset, const std::string &t, size_t ancho) {
        for (size_t i = 0; i < ancho; i++) pon1(sector, offset + (int)i, i < t.size() ? t[i] : ' ');
    };
    auto centesimas = [](double v) { return (int)(v * 100.0 + 0.5); };
    char d[16];
    // the directory
    pon1(0, 2, 1);
    pon1(0, 17, 16);
    pon2(0, 19, S0);
    pon_texto(0, 25, o.nombre, 8);
    // general data
    const int s1 = S0 + 1;
    pon_texto(s1, 6, o.titulo_1, 45);
    pon_texto(s1, 51, o.titulo_2, 45);
    snprintf(d, sizeof d, "%2d", np % 100);
    pon_texto(s1, 134, d, 2);
    snprintf(d, sizeof d, "%2d", ng % 100);
    pon_texto(s1, 136, d, 2);
    snprintf(d, sizeof d, "%2d", nc % 100);
    pon_texto(s1, 142, d, 2);
    snprintf(d, sizeof d, "%5.2f", o.profundidad);
    pon_texto(s1, 178, d, 5);
    pon2(s1, 245, G);
    pon2(s1, 250, P);
    // wind and combinations
    const int s2 = S0 + 2;
    snprintf(d, sizeof d, "%d", (int)o.cce.size() % 10);
    pon_texto(s2, 6, d, 1);
    for (size_t e = 0; e < o.cce.size(); e++) pon1(s2, 209 + (int)e, o.cce[e] + 3);
    if (o.viento_en != 0) pon1(s2, o.viento_en, o.viento_en == 90 ? o.viento_letra : 'S');
    for (int k = 0; k < 4; k++) pon1(s2, 25 + k, o.coef_viento[k]);
    pon1(S0 + 7, 238, o.cmb_238);
    pon1(S0 + 7, 239, o.cmb_239);
    // columns
    for (size_t c = 0; c < o.pilares.size(); c++) {
        const prueba_ant_pilar_t &p = o.pilares[c];
        const int sc = S0 + 8 + (int)c;
        pon2(sc, 1, centesimas(p.x));
        pon2(sc, 3, centesimas(p.y));
        pon1(sc, 5, p.gpi);
        pon1(sc, 6, p.gpf);
        pon_texto(sc, 7, p.ref, 3);
        for (size_t k = 0; k < p.secciones.size(); k++) {
            pon2(sc, 10 + 5 * (int)k, p.secciones[k].first);
            pon2(sc, 12 + 5 * (int)k, p.secciones[k].second);
        }
        pon1(sc, 150, p.cim);
        pon1(sc, 151, p.angulo);
        pon1(sc, 152, p.fijacion);
        pon1(sc, 153, (int)(p.exc_x & 0xFF));
        pon1(sc, 154, (int)(p.exc_x >> 8));
        pon1(sc, 155, (int)(p.exc_y & 0xFF));
        pon1(sc, 156, (int)(p.exc_y >> 8));
    }
    // buckling
    const int sp = S0 + 8 + nc;
    pon1(sp, 31, o.con_pandeo ? 1 : 0);
    for (size_t i = 0; i < o.plantas.size(); i++) {
        pon2(sp, 32 + 4 * (int)i, centesimas(o.plantas[i].pandeo_x));
        pon2(sp, 34 + 4 * (int)i, centesimas(o.plantas[i].pandeo_y));
    }
    // groups
    for (size_t g = 0; g < o.grupos.size(); g++) {
        const prueba_ant_grupo_t &gr = o.grupos[g];
        const int sg = S0 + G + (int)g / 7, b = (int)(g % 7) * 36;
        pon_texto(sg, b + 1, gr.nombre, 31);
        pon1(sg, b + 32, gr.plantas);
        pon2(sg, b + 35, centesimas(gr.primer_real));
        pon2(S0 + G + 4, 6 * (int)g + 1, centesimas(gr.sobrecarga));
        pon2(S0 + G + 4, 6 * (int)g + 5, centesimas(gr.muertas));
    }
    // floors: the 512-byte block, then their wind values
    auto pon_bloque = [&](int pos, int v) { pon1(S0 + P + pos / 256, pos % 256 + 1, v); };
    for (size_t i = 0; i < 15; i++) pon_bloque((int)i, i < o.nombre_cim.size() ? o.nombre_cim[i] : ' ');
    for (size_t i = 0; i < o.plantas.size(); i++) {
        const int pos = 17 * ((int)i + 1);
        for (int k = 0; k < 15; k++)
            pon_bloque(pos + k, (size_t)k < o.plantas[i].nombre.size() ? o.plantas[i].nombre[(size_t)k] : ' ');
        const int h = centesimas(o.plantas[i].altura);
        pon_bloque(pos + 15, h >> 8);
        pon_bloque(pos + 16, h);
        pon2(S0 + P + 2, 8 * (int)i + 1, centesimas(o.plantas[i].viento_x));
        pon2(S0 + P + 2, 8 * (int)i + 3, centesimas(o.plantas[i].viento_y));
    }
    s.resize(s.size() - (size_t)o.sectores_de_menos * 256);
    return s;
}

// ---- the optional files, little-endian
inline void prueba_ant_u16(std::string *b, unsigned v)
{
    b->push_back((char)(v & 0xFF));
    b->push_back((char)((v >> 8) & 0xFF));
}
inline void prueba_ant_f32(std::string *b, float v)
{
    char t[4];
    memcpy(t, &v, 4);
    b->append(t, 4);
}

struct prueba_ant_cem_t {
    std::string ref;
    std::vector<std::pair<float, float>> entradas;
};
// R records of E entries (R, E at -1: the lists' sizes).
inline std::string prueba_fichero_cem(const std::vector<prueba_ant_cem_t> &r, int R = -1, int E = -1)
{
    std::string b;
    prueba_ant_u16(&b, 0);
    prueba_ant_u16(&b, R >= 0 ? (unsigned)R : (unsigned)r.size());
    prueba_ant_u16(&b, E >= 0 ? (unsigned)E : r.empty() ? 0u : (unsigned)r[0].entradas.size());
    for (const prueba_ant_cem_t &c : r) {
        std::string ref = c.ref;
        ref.resize(3, ' ');
        b += ref;
        for (const auto &[a, z] : c.entradas) {
            prueba_ant_f32(&b, a);
            prueba_ant_f32(&b, z);
        }
    }
    return b;
}

struct prueba_ant_polilinea_t {
    unsigned visible = 1, cerrado = 0, color = 1;
    std::string nombre;
    std::vector<int> grupos_visibles;   // 1-based groups flagged 1
    std::vector<unsigned> puntos;       // 1-based point numbers
};
inline std::string prueba_fichero_con(const std::vector<std::pair<float, float>> &puntos,
                                      const std::vector<prueba_ant_polilinea_t> &pl, int C = -1, int Q = -1)
{
    std::string b;
    prueba_ant_u16(&b, 0);
    b.append(4, '\0');
    prueba_ant_u16(&b, C >= 0 ? (unsigned)C : (unsigned)pl.size());
    b.append(4, '\0');
    prueba_ant_u16(&b, Q >= 0 ? (unsigned)Q : (unsigned)puntos.size());
    for (const auto &[x, y] : puntos) {
        prueba_ant_f32(&b, x);
        prueba_ant_f32(&b, y);
        prueba_ant_u16(&b, 0);
    }
    for (const prueba_ant_polilinea_t &p : pl) {
        prueba_ant_u16(&b, p.visible);
        prueba_ant_u16(&b, (unsigned)p.puntos.size());
        prueba_ant_u16(&b, p.cerrado);
        prueba_ant_u16(&b, p.color);
        std::string n = p.nombre;
        n.resize(35, ' ');
        b += n;
        std::string flags(28, '\0');
        for (int g : p.grupos_visibles)
            if (g >= 1 && g <= 28) flags[(size_t)g - 1] = 1;
        b += flags;
        for (unsigned q : p.puntos) prueba_ant_u16(&b, q);
    }
    return b;
}

// The material names of a .GEN file (empty names match no material).
struct prueba_gen_t {
    std::string hormigon, barras_pilares, principal, secundaria, estribos, perfiles;
    std::vector<std::string> plantas;   // the floors' concretes
    bool sin_perfiles = false;          // the file ends before the profile-steel record
};

// A .GEN file: the 35-byte header, the material records from byte 35 (42
// bytes each; the profile steel's 56), the floor records after them.
inline std::string prueba_fichero_gen(const prueba_gen_t &g = {})
{
    auto u16 = [](std::string *b, size_t pos, unsigned v) {
        (*b)[pos] = (char)(v & 0xFF);
        (*b)[pos + 1] = (char)((v >> 8) & 0xFF);
    };
    auto registro = [](std::string *b, const std::string &t, size_t bytes) {
        std::string r = t;
        r.resize(bytes, '\0');
        *b += r;
    };
    std::string b(35, '\0');
    const size_t m = 35, primero = m + 210 + 56;
    u16(&b, 25, (unsigned)g.plantas.size());
    u16(&b, 27, (unsigned)m);
    u16(&b, 29, 42);
    u16(&b, 31, (unsigned)primero);
    for (const std::string *t : {&g.hormigon, &g.barras_pilares, &g.principal, &g.secundaria, &g.estribos})
        registro(&b, " " + *t + "  ", 42);   // blanks around the names are not part of them
    if (g.sin_perfiles) return b;
    registro(&b, g.perfiles, 56);
    for (const std::string &p : g.plantas) registro(&b, p, 42);
    return b;
}
