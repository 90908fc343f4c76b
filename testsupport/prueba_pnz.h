// prueba_pnz.h - the punching step's inputs written by hand for its tests:
// LS.pnz from records, laid out field by field as the punching data is
// defined (independently of the slab model's writer), and the mesh list
// ARMMALL.TMP of the meshes and slabs to reinforce.
//
//   LS.pnz: head (4 x u16: hypotheses, modes, code, slabs), then records
//   'M' u16 group | 'L' slab | 'F'.  Slab: u16 number, 'L', f64 depth, kind,
//   u16 waffle slab, 200-byte mesh record (kind at 0, fcd at 90, the limit
//   stresses at 106 and 114), u32 first record, u32 first node, u16
//   contours, per contour u16 points and per point f64 x, f64 y, side kind;
//   with contours, u32 first node, u32 end node, i16 x 4 grid limits.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace prueba_pnz {

struct Punto {
    double x, y;
    char tipo;
};
typedef std::vector<Punto> Contorno;

struct Losa {
    uint16_t numero = 0;
    double canto = 0.25;
    char tipo = 'L';
    uint16_t reticular = 0xFFFF;
    char tipoMalla = 'L';
    double fcd = 166.67, tension1 = 6.45, tension2 = 6.45;
    uint32_t primerRegistro = 0, primerNudoMalla = 0;
    std::vector<Contorno> contornos;
    uint32_t primerNudo = 0, finNudos = 100;
    int16_t colMin = 0, filaMin = 0, colMax = 20, filaMax = 20;
    // The mesh's grid: square cells of paso m, axes along x and y, grid
    // point (1, 1) at the plan point (baseX, baseY); concrete 0.
    double baseX = 0., baseY = 0., paso = 0.25;
    uint16_t hormigon = 0, aceroPos = 0, aceroNeg = 0;
    double anchoNervioX = 0., anchoNervioY = 0.;   // a waffle mesh's ribs, m
};

struct Malla {
    uint16_t grupo = 0;
    std::vector<Losa> losas;
};

struct Bytes {
    std::string b;
    void u8(unsigned v) { b.push_back((char)v); }
    void u16(unsigned v) { u8(v & 0xFF), u8((v >> 8) & 0xFF); }
    void u32(uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); }
    void f64(double d)
    {
        uint64_t v;
        memcpy(&v, &d, 8);
        for (int i = 0; i < 8; i++) u8((unsigned)((v >> (8 * i)) & 0xFF));
    }
};

inline void pon_f64(std::string &b, size_t en, double d)
{
    uint64_t v;
    memcpy(&v, &d, 8);
    for (int i = 0; i < 8; i++) b[en + i] = (char)((v >> (8 * i)) & 0xFF);
}

inline void pon_u16(std::string &b, size_t en, unsigned v)
{
    b[en] = (char)(v & 0xFF), b[en + 1] = (char)((v >> 8) & 0xFF);
}

// The slab's 200-byte mesh record.
inline std::string registro_geometria(const Losa &l)
{
    std::string malla(200, '\0');
    malla[0] = l.tipoMalla;
    pon_f64(malla, 2, l.baseX), pon_f64(malla, 10, l.baseY);
    pon_f64(malla, 18, l.paso), pon_f64(malla, 26, l.paso);
    pon_f64(malla, 50, l.anchoNervioX), pon_f64(malla, 58, l.anchoNervioY);
    pon_f64(malla, 66, 300000.);   // Ef
    pon_f64(malla, 90, l.fcd);
    pon_f64(malla, 106, l.tension1);
    pon_f64(malla, 114, l.tension2);
    pon_u16(malla, 122, l.hormigon), pon_u16(malla, 124, l.aceroPos), pon_u16(malla, 126, l.aceroNeg);
    pon_f64(malla, 144, -1.), pon_f64(malla, 152, -1.);   // OrgX, OrgY
    pon_f64(malla, 160, 1.), pon_f64(malla, 168, 0.), pon_f64(malla, 176, 0.), pon_f64(malla, 184, 1.);
    pon_f64(malla, 192, 1.);   // Det
    return malla;
}

inline std::string losa(const Losa &l)
{
    Bytes o;
    o.u16(l.numero);
    o.u8('L');
    o.f64(l.canto);
    o.u8((unsigned char)l.tipo);
    o.u16(l.reticular);
    o.b += registro_geometria(l);
    o.u32(l.primerRegistro);
    o.u32(l.primerNudoMalla);
    o.u16((unsigned)l.contornos.size());
    for (const Contorno &c : l.contornos) {
        o.u16((unsigned)c.size());
        for (const Punto &p : c) o.f64(p.x), o.f64(p.y), o.u8((unsigned char)p.tipo);
    }
    if (!l.contornos.empty()) {
        o.u32(l.primerNudo), o.u32(l.finNudos);
        o.u16((uint16_t)l.colMin), o.u16((uint16_t)l.filaMin), o.u16((uint16_t)l.colMax), o.u16((uint16_t)l.filaMax);
    }
    return o.b;
}

// The whole file; numLosas 0 counts the slabs given.
inline std::string fichero(const std::vector<Malla> &mallas, uint16_t norma = 1, int numLosas = -1)
{
    Bytes o;
    int n = 0;
    for (const Malla &m : mallas) n += (int)m.losas.size();
    o.u16(2), o.u16(0), o.u16(norma), o.u16((unsigned)(numLosas >= 0 ? numLosas : n));
    for (const Malla &m : mallas) {
        o.u8('M');
        o.u16(m.grupo);
        for (const Losa &l : m.losas) {
            o.u8('L');
            o.b += losa(l);
        }
    }
    o.u8('F');
    return o.b;
}

// A rectangle of support sides, counter-clockwise.
inline Contorno rectangulo(double x0, double y0, double x1, double y1, char tipo = 'P')
{
    return {{x0, y0, tipo}, {x1, y0, tipo}, {x1, y1, tipo}, {x0, y1, tipo}};
}
// The same turning clockwise (a hole).
inline Contorno hueco(double x0, double y0, double x1, double y1, char tipo = 'H')
{
    return {{x0, y0, tipo}, {x0, y1, tipo}, {x1, y1, tipo}, {x1, y0, tipo}};
}

// ---- the mesh list ARMMALL.TMP
// The eight tables of the list's head, for two steels over series of bars
// 8, 10, 12 (prueba_materiales_losas gives the materials they need).
inline const char *TABLAS_ARMMALL =
    "1 ; acero\nLosas\n2; Numero de diametros\n0\t;(8)\n2\t;(12)\n2; Numero de entradas\n"
    "2 200, 0   0, 150, 300\n0 150, 2 300, 301, 99999\n"
    "0\nLosas\n2; Numero de diametros\n0\t;(8)\n2\t;(12)\n2; Numero de entradas\n"
    "2 200, 0   0, 150, 300\n0 150, 2 300, 301, 99999\n"
    "1\nLosas\n2; Numero de diametros\n0\t;(8)\n2\t;(12)\n2; Numero de entradas\n"
    "2 200, 0   0, 150, 300\n0 150, 2 300, 301, 99999\n"
    "0\nLosas\n2; Numero de diametros\n0\t;(8)\n2\t;(12)\n2; Numero de entradas\n"
    "2 200, 0   0, 150, 300\n0 150, 2 300, 301, 99999\n"
    "0\nReticulares\n1; Numero de diametros\n1\t;(10)\n1; Numero de entradas\n 2 1,  1 1,  0 0, 250, 350\n"
    "1\nReticulares\n1; Numero de diametros\n1\t;(10)\n1; Numero de entradas\n 2 1,  1 1,  0 0, 250, 350\n"
    "0\nPunzonamiento\n2; Numero de diametros\n1\t;(10)\n0\t;(8)\n"
    "1\nPunzonamiento\n2; Numero de diametros\n1\t;(10)\n0\t;(8)\n";

struct LosaLista {
    int calculo = 1;        // of the mesh's calculation
    double canto = 0.25;
    char tipo = 'L';
    double balasto = 0.;    // solid slabs of calculation
    int se_arma = 1;
};
struct MallaLista {
    int armar = 1;
    char tipo = 'L';
    std::vector<LosaLista> losas;   // those of calculation first
};

// The list as the floor program writes it (with the rectangular mark 'G'
// of every slab of calculation under rearmar 0).
inline std::string armmall(const std::vector<MallaLista> &mallas, int norma = 1, int rearmar = 0, bool fin = true)
{
    std::string t = "\\OBRAS\\PUNZ\n" + std::to_string(norma) + "\n" + TABLAS_ARMMALL + std::to_string(rearmar) + "\n";
    for (const MallaLista &m : mallas) {
        if (m.armar != 1) {
            t += std::to_string(m.armar) + " ; Malla NO se arma\n";
            continue;
        }
        int calculo = 0;
        for (const LosaLista &l : m.losas) calculo += l.calculo;
        t += "1 ; Malla se arma\n" + std::string(1, m.tipo) + " ; tipo\n" + std::to_string(m.losas.size()) +
             " ; Totales\n" + std::to_string(calculo) + " ; Calculo\n";
        for (const LosaLista &l : m.losas) {
            char b[64];
            t += std::to_string(l.calculo) + " ; losa\n";
            snprintf(b, sizeof b, "%.8lf ; Canto\n0.00000000 ; Desnivel\n", l.canto);
            t += b;
            t += std::string(1, l.tipo) + " ; tipo\n";
            if (l.calculo && m.tipo != 'R') {
                snprintf(b, sizeof b, "%.8lf; Modulo de Balasto\n", l.balasto);
                t += b;
            }
            if (l.tipo == 'R' || l.tipo == 'U') t += "0.05000000 ; Capa compresion\n";
            if (l.calculo) {
                t += "2, 30\n2, 30\n0, 30\n0, 30\n" + std::to_string(l.se_arma) + " ; se arma\n";
                if (rearmar == 0 && l.tipo == 'L') t += "G\n";
            }
        }
        t += "0 ; agrup\n0 ; agrup\n1 ; agrup\n0.0, 0.0, 1.0, 1.0, 0.5, 0.5\n0 ; agrup\n0 ; Lineas de flexion\n";
    }
    if (fin) t += "FIN\n";
    return t;
}

// ---- LS.env (6 floats a node) and LS.cua (4 floats a node): the records
// from 0 in order (with cabecera_ls below, node n of mesh m's calculated
// slabs is record 10 m + n).
inline std::string registros_ls(const std::vector<std::vector<float>> &registros, size_t ancho)
{
    Bytes o;
    for (const std::vector<float> &r : registros)
        for (size_t i = 0; i < ancho; i++) {
            const float v = i < r.size() ? r[i] : 0.f;
            uint32_t b;
            memcpy(&b, &v, 4);
            o.u32(b);
        }
    return o.b;
}
inline std::string ls_env(const std::vector<std::vector<float>> &nudos) { return registros_ls(nudos, 6); }
inline std::string ls_cua(const std::vector<std::vector<float>> &nudos) { return registros_ls(nudos, 4); }

// ---- the job slab header (LS.ali after a 12-byte stand-in of the mesh
// records, LS.idx pointing at it): one group of 3 storeys, the meshes with
// their slabs' calculated flags ("SSN": two calculated, one not).
struct CabeceraLs {
    std::string ali, idx;
};
// The LS.ali record of mesh m whose grid carries nx x ny nodes in rows:
// node j nx + i (from primerNudo) at grid point (i + 1, j + 1), on
// horizontal alignment j and vertical alignment i.
inline std::string registro_malla(uint16_t m, const Losa &l, unsigned nx, unsigned ny, uint32_t primerNudo = 0)
{
    Bytes o;
    o.u16(m);
    o.b += registro_geometria(l);
    o.u16(ny), o.u16(nx);
    for (int HoV = 0; HoV < 2; HoV++) {
        const unsigned lineas = HoV == 0 ? ny : nx, elementos = HoV == 0 ? nx : ny;
        for (unsigned a = 0; a < lineas; a++) {
            o.u16(elementos);
            for (unsigned e = 0; e < elementos; e++) {
                const unsigned i = HoV == 0 ? e : a, j = HoV == 0 ? a : e;
                o.u32(primerNudo + j * nx + i);
                o.u8(e == 0 ? 1 : e + 1 == elementos ? 3 : 2), o.u8(1), o.u16(e + 1);
            }
            o.u16(0);
        }
    }
    o.u16(m);
    return o.b;
}

// registros: the meshes' LS.ali records (registro_malla), in mesh order;
// none: a 12-byte stand-in the header follows.
inline CabeceraLs cabecera_ls(unsigned norma, const std::vector<std::string> &mallas,
                              const std::vector<std::string> &registros = {})
{
    Bytes c;
    std::vector<uint32_t> posiciones;
    for (const std::string &r : registros) posiciones.push_back((uint32_t)c.b.size()), c.b += r;
    if (registros.empty()) c.b.assign(12, (char)0xEE);
    const uint32_t posCabecera = (uint32_t)c.b.size();
    const unsigned M = (unsigned)mallas.size();
    unsigned L = 0;
    for (const std::string &m : mallas) L += (unsigned)m.size();
    c.u16(2), c.u16(0), c.u16(1), c.u16(0), c.u16(0);   // hypotheses, modes, S, directions
    c.u16(7), c.u16(norma), c.u16(1);                    // dato2, code, seismic flag
    c.u16(1), c.f64(1.5);                                // indiceH, coefH
    for (unsigned t = 1; t <= 5; t++) c.u16(t);
    c.u16(74), c.u16(1);                                 // node record size, groups
    c.u16(0), c.u16(3), c.u16(0), c.u16(M);              // floors, meshes
    for (unsigned m = 0; m <= M; m++) c.u32(30 * m);
    for (unsigned m = 0; m <= M; m++) c.u32(10 * m);
    unsigned acumuladas = 0;
    c.u16(0);
    for (const std::string &m : mallas) c.u16(acumuladas += (unsigned)m.size());
    for (unsigned i = 0; i < M + L + 1; i++) c.u32(5 * i);
    for (const std::string &m : mallas) c.b += m;
    c.u32(20);
    for (unsigned m = 0; m < M; m++) c.u32(2);
    c.u32(99);
    for (unsigned m = 0; m <= M; m++) c.u16(0);
    Bytes i;
    i.u32(posCabecera);
    for (uint32_t p : posiciones) i.u32(p);
    return {c.b, i.b};
}

}   // namespace prueba_pnz
