// prueba_plnver.h - a versioned writer of floor-group files for the tests.
//
// plnver_escribe(planta, formato) gives the bytes of a floor-group file of
// any format 4 to 74 from a plain description of a floor (plnver_planta_t):
// every field stands where the file layout puts it at that format, absent
// fields are left out, old widths are used where the format had them.  It is
// written from the layout tables alone and never calls the production writer
// (floor/escplant), so the tests compare the two and read files of formats
// no program of ours writes any more.
//
// What the description holds is what the file holds: positions are the
// file's own (a column support's column 0-based, a displaced support's base
// 1-based, beam numbers 1-based), so a test can also describe a damaged file.
//
// Sections and their formats (from N: present when the format is N or more):
//   header        int16 format, 32-byte name, int16 empty-floor flag,
//                 double reservado, double canto
//   columns       int16 count; per record: name (from 39 int16 length+1 and
//                 the text with NUL, before 39 four bytes NUL-padded),
//                 position point, label offset x, y doubles, label byte
//                 (from 32), three dimension doubles (from 7), fixing byte
//                 and centre point (from 41)
//   shear walls   from 35: int16 count; per wall: int16 ncontornos,
//                 npilares, nvigas, ndatos (from 39); the contours as point
//                 lists; per part: glpilar (int16 from 58, byte before),
//                 centre point, dimx, dimy, angulo, then int16 1-based column;
//                 per beam int16 1-based beam; ndatos uint16 (from 39)
//   reserved      from 73: one byte 0
//   supports      int16 count; per support: byte kind, point; kind 1 int16
//                 0-based column; kinds 2..5 int16 n, kinds 2..4 n bytes of
//                 text when n != 0, reference point, mark byte (from 32);
//                 then int16 piece count
//   ref. base     from 8: int16 length+1 and the text with NUL
//   beams         int16 count; per beam: double width, double flecha (from
//                 6), two side bytes, int16 pieces and each piece (int16
//                 origin, place from 9, end, place from 9, one-panel), the
//                 legacy type record (up to 51, opaque bytes), the outline
//                 points (uint16 count, points as two floats before 64), the
//                 segments (uint16 count, byte pairs), the special points
//                 (uint16 count, doubles), the section block (from 52,
//                 opaque bytes), estado (from 5), serieArmado (from 14), the
//                 connections (from 17), the minimum moments (from 19), the
//                 fixity coefficients (from 39), the label (from 30: two
//                 bytes, two floats, int16 length and the characters),
//                 flechaSCU (from 36)
//   panels        int16 count, then the opaque bytes of the records
//   hatch text    from 22: 4 bytes
//   loads         three uint16-counted lists: point (point, double, byte),
//                 line (two points, double, byte), surface (exterior point
//                 list, uint16 count of hole point lists, rectangle p1 p2
//                 and width, kept point list, double, byte)
//   the rest      opaque bytes (the later sections)
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

struct plnver_punto_t {
    double x = 0.0, y = 0.0;
};
typedef std::vector<plnver_punto_t> plnver_puntos_t;

struct plnver_pilar_t {
    std::string nombre;
    plnver_punto_t posicion;
    double rotuloX = 0.0, rotuloY = 0.0;
    int8_t posRotulo = 0;
    double dim1 = 0.0, dim2 = 0.0, angulo = 0.0;
    uint8_t fijacion = 0;
    plnver_punto_t centro;
};

struct plnver_parte_t {
    int16_t glpilar = 1;
    plnver_punto_t centro;
    double dimx = 0.0, dimy = 0.0, angulo = 0.0;
    int16_t columna = 1;   // 1-based in the column section
};

struct plnver_pantalla_t {
    std::vector<plnver_puntos_t> contornos;
    std::vector<plnver_parte_t> partes;
    std::vector<int16_t> vigas;    // 1-based beam numbers
    std::vector<uint16_t> datos;
};

struct plnver_apoyo_t {
    uint8_t tipo = 2;
    plnver_punto_t punto;
    int16_t n = 0;             // column (kind 1), base (kind 5), else text length + 1
    std::string referencia;    // kinds 2..4, written when n != 0
    plnver_punto_t puntoRef;
    int8_t marca = 0;
    int16_t trozos = 0;
};

struct plnver_trozo_t {
    int16_t org = 0, lugarOrg = 0, ext = 0, lugarExt = 0, unPanyo = 0;
};

// The beam section block: version word from 74, u16 type, two flag bytes,
// eight doubles (width, depth, right and left flange, flange depth, level
// offset, heel depth, downstand), two u16 prestressed values, from 53 two
// doubles (allowable stress, subgrade modulus), from 61 for a wall beam
// (type 33) the wall data: three u16 and six doubles.
struct plnver_seccion_t {
    uint16_t tipo = 0;
    uint8_t alaIzq = 0, alaDer = 0;
    double d[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    uint16_t indice = 0xFFFF, tipoPret = 0xFFFF;
    double tension = 0.0, balasto = 0.0;
    uint16_t muro[3] = {1, 0, 0};
    double anchosMuro[6] = {0, 0, 0, 0, 0, 0};
};

struct plnver_viga_t {
    double ancho = 0.0, flecha = 0.0;
    int8_t ladoOrg = 0, ladoExt = 0;
    std::vector<plnver_trozo_t> trozos;
    std::string tipoAntiguo;   // up to 51: the legacy type record's bytes
    plnver_puntos_t puntosOrg, puntosExt;
    std::vector<std::pair<uint8_t, uint8_t>> segsOrg, segsExt;
    plnver_puntos_t especiales;
    plnver_seccion_t sec;      // from 52: the section block
    std::string seccion;       // when not empty, written in place of sec
    uint8_t estado = 0, serieArmado = 0, conexionOrg = 0, conexionExt = 0;
    int8_t momMinNeg = 0, momMinPos = 0;
    uint16_t coef[2] = {0, 0};
    uint8_t rotuloAuto = 0, rotuloLado = 0;
    float rotuloDx = 0.0f, rotuloDy = 0.0f;
    std::string rotulo;
    int16_t flechaSCU = 0;
};

struct plnver_cargap_t {
    plnver_punto_t punto;
    double valor = 0.0;
    int8_t hipotesis = 1;
};
struct plnver_cargal_t {
    plnver_punto_t origen, extremo;
    double valor = 0.0;
    int8_t hipotesis = 1;
};
struct plnver_cargas_t {
    plnver_puntos_t exterior;
    std::vector<plnver_puntos_t> huecos;
    plnver_punto_t rt1, rt2;
    double rtAncho = 0.0;
    plnver_puntos_t puntos;
    double valor = 0.0;
    int8_t hipotesis = 1;
};

struct plnver_planta_t {
    std::string nombre;   // written as its first 31 characters
    int16_t vacia = -1;
    double reservado = -1.0, canto = 0.0;
    std::vector<plnver_pilar_t> pilares;
    std::vector<plnver_pantalla_t> pantallas;
    std::vector<plnver_apoyo_t> apoyos;
    std::string refBase = "B0";
    std::vector<plnver_viga_t> vigas;
    int16_t numPanyos = 0;
    std::string panyos;   // the panel records' bytes
    std::string tramada;
    std::vector<plnver_cargap_t> cargasp;
    std::vector<plnver_cargal_t> cargasl;
    std::vector<plnver_cargas_t> cargass;
    std::string resto;    // the later sections' bytes
};

// Little-endian field writer.
class plnver_bytes_t {
public:
    std::string b;
    template <typename T> void raw(T v)
    {
        unsigned char c[sizeof(T)];
        memcpy(c, &v, sizeof(T));   // the test machines are little-endian
        b.append((const char *)c, sizeof(T));
    }
    void i16(int v) { raw((int16_t)v); }
    void u16(unsigned v) { raw((uint16_t)v); }
    void u8(unsigned v) { raw((uint8_t)v); }
    void f64(double v) { raw(v); }
    void f32(double v) { raw((float)v); }
    void punto(const plnver_punto_t &p) { f64(p.x), f64(p.y); }
    void puntos(const plnver_puntos_t &l)
    {
        u16((unsigned)l.size());
        for (const auto &p : l) punto(p);
    }
    void fijo(const std::string &s, size_t n)   // NUL-padded, cut to n
    {
        std::string t = s.substr(0, n);
        t.resize(n, '\0');
        b += t;
    }
    void con_nulo(const std::string &s) { b += s, b += '\0'; }
};

inline std::string plnver_escribe(const plnver_planta_t &pl, int formato)
{
    const int F = formato;
    plnver_bytes_t o;
    // Header.
    o.i16(F);
    o.fijo(pl.nombre.substr(0, 31), 32);
    o.i16(pl.vacia);
    o.f64(pl.reservado);
    o.f64(pl.canto);
    // Columns.
    o.i16((int)pl.pilares.size());
    for (const plnver_pilar_t &p : pl.pilares) {
        if (F >= 39) {
            o.i16((int)p.nombre.size() + 1);
            o.con_nulo(p.nombre);
        } else
            o.fijo(p.nombre, 4);
        o.punto(p.posicion);
        o.f64(p.rotuloX), o.f64(p.rotuloY);
        if (F >= 32) o.raw(p.posRotulo);
        if (F >= 7) o.f64(p.dim1), o.f64(p.dim2), o.f64(p.angulo);
        if (F >= 41) o.u8(p.fijacion), o.punto(p.centro);
    }
    // Shear walls of one-way floors.
    if (F >= 35) {
        o.i16((int)pl.pantallas.size());
        for (const plnver_pantalla_t &s : pl.pantallas) {
            o.i16((int)s.contornos.size());
            o.i16((int)s.partes.size());
            o.i16((int)s.vigas.size());
            if (F >= 39) o.i16((int)s.datos.size());
            for (const auto &c : s.contornos) o.puntos(c);
            for (const plnver_parte_t &p : s.partes) {
                if (F >= 58) o.i16(p.glpilar);
                else o.u8((unsigned)p.glpilar);
                o.punto(p.centro);
                o.f64(p.dimx), o.f64(p.dimy), o.f64(p.angulo);
                o.i16(p.columna);
            }
            for (int16_t v : s.vigas) o.i16(v);
            if (F >= 39)
                for (uint16_t d : s.datos) o.u16(d);
        }
    }
    if (F >= 73) o.u8(0);
    // Supports.
    o.i16((int)pl.apoyos.size());
    for (const plnver_apoyo_t &a : pl.apoyos) {
        o.u8(a.tipo);
        o.punto(a.punto);
        o.i16(a.n);
        if (a.tipo >= 2 && a.tipo <= 4) {
            if (a.n != 0) o.fijo(a.referencia, (size_t)a.n);
            o.punto(a.puntoRef);
            if (F >= 32) o.raw(a.marca);
        }
        o.i16(a.trozos);
    }
    if (F >= 8) {
        o.i16((int)pl.refBase.size() + 1);
        o.con_nulo(pl.refBase);
    }
    // Beams.
    o.i16((int)pl.vigas.size());
    for (const plnver_viga_t &v : pl.vigas) {
        o.f64(v.ancho);
        if (F >= 6) o.f64(v.flecha);
        o.raw(v.ladoOrg), o.raw(v.ladoExt);
        o.i16((int)v.trozos.size());
        for (const plnver_trozo_t &t : v.trozos) {
            o.i16(t.org);
            if (F >= 9) o.i16(t.lugarOrg);
            o.i16(t.ext);
            if (F >= 9) o.i16(t.lugarExt);
            o.i16(t.unPanyo);
        }
        if (F <= 51) o.b += v.tipoAntiguo;
        for (const plnver_puntos_t *l : {&v.puntosOrg, &v.puntosExt}) {
            o.u16((unsigned)l->size());
            for (const auto &p : *l) {
                if (F >= 64) o.punto(p);
                else o.f32(p.x), o.f32(p.y);
            }
        }
        for (const auto *s : {&v.segsOrg, &v.segsExt}) {
            o.u16((unsigned)s->size());
            for (const auto &[a, b] : *s) o.u8(a), o.u8(b);
        }
        o.puntos(v.especiales);
        if (F >= 52 && !v.seccion.empty()) o.b += v.seccion;
        else if (F >= 52) {
            const plnver_seccion_t &s = v.sec;
            if (F >= 74) o.u16(1);
            o.u16(s.tipo), o.u8(s.alaIzq), o.u8(s.alaDer);
            for (double x : s.d) o.f64(x);
            o.u16(s.indice), o.u16(s.tipoPret);
            if (F > 52) o.f64(s.tension), o.f64(s.balasto);
            if (F > 60 && s.tipo == 33) {
                for (uint16_t m : s.muro) o.u16(m);
                for (double x : s.anchosMuro) o.f64(x);
            }
        }
        if (F >= 5) o.u8(v.estado);
        if (F >= 14) o.u8(v.serieArmado);
        if (F >= 17) o.u8(v.conexionOrg), o.u8(v.conexionExt);
        if (F >= 19) o.raw(v.momMinNeg), o.raw(v.momMinPos);
        if (F >= 39) o.u16(v.coef[0]), o.u16(v.coef[1]);
        if (F >= 30) {
            o.u8(v.rotuloAuto), o.u8(v.rotuloLado);
            o.raw(v.rotuloDx), o.raw(v.rotuloDy);
            o.i16((int)v.rotulo.size());
            o.b += v.rotulo;
        }
        if (F >= 36) o.i16(v.flechaSCU);
    }
    // Panels.
    o.i16(pl.numPanyos);
    o.b += pl.panyos;
    if (F >= 22) o.fijo(pl.tramada.substr(0, 3), 4);
    // Loads.
    o.u16((unsigned)pl.cargasp.size());
    for (const auto &c : pl.cargasp) o.punto(c.punto), o.f64(c.valor), o.raw(c.hipotesis);
    o.u16((unsigned)pl.cargasl.size());
    for (const auto &c : pl.cargasl) o.punto(c.origen), o.punto(c.extremo), o.f64(c.valor), o.raw(c.hipotesis);
    o.u16((unsigned)pl.cargass.size());
    for (const auto &c : pl.cargass) {
        o.puntos(c.exterior);
        o.u16((unsigned)c.huecos.size());
        for (const auto &h : c.huecos) o.puntos(h);
        o.punto(c.rt1), o.punto(c.rt2), o.f64(c.rtAncho);
        o.puntos(c.puntos);
        o.f64(c.valor), o.raw(c.hipotesis);
    }
    o.b += pl.resto;
    return o.b;
}
