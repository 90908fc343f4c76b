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
//   panels        int16 count, then per panel: uint16 kind (from 66),
//                 doubles spacing, width, depth; int16 shape code (left out
//                 when the description's is outside 0..10); from shape 2 the
//                 point (two floats before 64) and int16 name length+1 with
//                 the name and NUL;
//                 double angle; int16 piece count, per piece int16 beam,
//                 int16 index, uint16 side (from 53); int16 m (slab id of a
//                 two-way panel, else the number of offsets) and the offsets;
//                 the joists unless hollow-core (uint16 count; per joist two
//                 points, floats before 64, float 0, float longOrg, float 0,
//                 float longExt, uint16 value, two more from 45, int16
//                 kind); moments (int16 count, int16 size, 6 bytes each);
//                 contours (from 23 int16 count and point lists, before 23
//                 one point list; points as two floats before 64); solid
//                 slabs from 38 two int16; byte A
//                 (from 10); int16 bearing length (from 11); waffle and drop
//                 panels: 3 rib-spacing bytes, 3 rib-width bytes, a drop
//                 panel's int16 waffle number, four int16 waffle values
//                 (from 37); from 22 int16 has-hatch, its 4-byte name, int16
//                 label x and y; group (25); three level values (26);
//                 fixity byte (34); error byte (43); from 46 to 71 two
//                 minimum-moment bytes; from 51 to 66 the slab-on-ground
//                 byte; int16 G (51); two soil doubles (54); byte and six
//                 doubles (57); the per-kind block as the test gives it
//                 (from 71, and for hollow-core panels)
//   hatch text    from 22: 4 bytes
//   loads         three uint16-counted lists: point (point, double, byte),
//                 line (two points, double, byte), surface (exterior point
//                 list, uint16 count of hole point lists, rectangle p1 p2
//                 and width, kept point list, double, byte)
//   drop panels   from 24: uint16 n; per record int16 column (one byte
//                 before 47), float x, y, int16 2 x corners, the corners
//                 as int16 mm, uint16 m and m uint16 panel positions
//   section lines from 27: opaque bytes (uint16 0 when none)
//   name base     from 29: int16 length+1 (0 none) and the text with NUL
//   negative lines from 33: opaque bytes (uint32 0 when none)
//   annotations   from 55: the stand-in's int32
//   reinforcement from 56: int16 version (from 59), uint16 count, uint16
//                 present, each zone record as the test gives it
//   equalization  from 69 (68: at the very end): uint32 count; per line
//                 uint16 position, two points, two uint16
//   hollow-core   from 70: the stand-in block "HC" uint16 n, n int32
//   alignments    when present: int16 1, uint16 count, uint16 present, the
//                 alignment records (plnver_aliviga_t)
//   inclined      when present: int16 tag, int16 0, int16 count; per
//                 support uint16 id, uint16 count and the int16 beam ids,
//                 byte kind, point (floats before 64), the element (int16,
//                 or a 4-byte name for a column before 39 with tag 3),
//                 int16 posicion (tag 3)
//   the rest      opaque bytes
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "prueba_csmver.h"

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

struct plnver_trozo_panyo_t {
    int16_t viga = 1, indice = 0;
    uint16_t lado = 0;
};
struct plnver_vigueta_t {
    plnver_punto_t org, ext;
    float longOrg = 0.0f, longExt = 0.0f;
    uint16_t valor[3] = {0, 0, 0};
    int16_t id = '1';
};
struct plnver_momento_t {
    int16_t valor = 0, nvigueta = 0;
    int8_t semi = 0;
};
struct plnver_panyo_t {
    uint16_t tipo = 2;
    double entre = 0.0, ancho = 0.0, alto = 0.0;
    int16_t forma = -1;            // -1: 1 for an opening, 3 for the others; outside 0..10: left out
    plnver_punto_t punto;
    std::string nombre;
    double angulo = 0.0;
    std::vector<plnver_trozo_panyo_t> trozos;
    int16_t idLosa = 0;
    std::vector<double> alineaciones;
    std::vector<plnver_vigueta_t> viguetas;
    std::vector<plnver_momento_t> momentos;
    int16_t tamMomento = -1;       // -1: 4 with moments, else 0
    std::vector<plnver_puntos_t> contornos;
    int16_t losa[2] = {0, 0};
    uint8_t a = 0;
    int16_t entrega = 0;
    uint8_t nervios[3] = {0, 0, 0}, casetones[3] = {0, 0, 0};
    int16_t reticular = 0;
    uint16_t reticula[4] = {0, 0, 0, 0};
    std::string tramada;           // empty: none
    int16_t b = 0, c = 0, d = 0, e[3] = {0, 0, 0};
    uint8_t f = 100, error = 0;
    int16_t g = 0;
    double terreno[2] = {0.0, 0.0};
    uint8_t cim = 0;
    double cimD[6] = {0, 0, -1, -1, -1, -1};
    int8_t limites[2] = {0, 0};    // minimum-moment bytes (46 to 71)
    uint8_t sobreTerreno = 0;      // slab-on-ground flag (51 to 66)
    std::string datosTipo;         // the per-kind block as it stands in the file
};
// The beam alignment record (detail: zero bytes of the size its format
// gives): h the first node, i the id, j and k two 32-bit values, l the
// frame number, the label offsets 0 and the three label bytes o.
struct plnver_aliviga_t {
    std::vector<std::pair<uint16_t, uint16_t>> vigas;   // beam number, bar count
    int16_t h = 0, i = 0;
    int32_t j = 0, k = 0;
    int16_t l = 0;
    uint8_t o[3] = {0, 0, 0};
    bool detalle = false;
    int16_t legado[4] = {0, 0, 0, 0};   // the reserved counts of the detail
    int16_t tramosDetalle = 2;          // k of the detail's spans
    std::string nombre;
    std::vector<double> tramos;         // span ends (s + 1 when spans)
};
// A drop-panel record.
struct plnver_abaco_t {
    int16_t pilar = 1;
    float x = 0.0f, y = 0.0f;
    std::vector<int16_t> esquinas = {-1000, -1000, 1000, 1000};
    std::vector<uint16_t> panyos;
};
struct plnver_linea_t {
    uint16_t posicion = 0;
    plnver_punto_t p1, p2;
    uint16_t v1 = 0, v2 = 0;
};
// A floor reinforcement zone record: kind, top or bottom, five bytes,
// three points, the bars (each end with its hook), from zone format 1 the
// mesh numbers (uint32 count and the values).
struct plnver_barra_zona_t {
    plnver_punto_t org, ext;
    uint8_t pataOrg = 0, pataExt = 0;
};
struct plnver_zona_t {
    uint16_t tipo = 0, supInf = 0;
    uint8_t acero = 0, redondos = 1, diametro = 0, pata = 0, separacion = 20;
    plnver_punto_t org, ext{1, 0}, limite;
    std::vector<plnver_barra_zona_t> barras;
    std::vector<uint16_t> mallas;
};
struct plnver_api_t {
    uint16_t id = 1;
    std::vector<int16_t> vigas = {1};
    uint8_t tipo = 1;
    plnver_punto_t punto;
    int16_t elemento = 0;
    std::string nombre;   // a column by name (tag 3 before 39)
    int16_t posicion = 0x7FFF;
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
    std::vector<plnver_panyo_t> panyos;
    std::string tramada;
    std::vector<plnver_cargap_t> cargasp;
    std::vector<plnver_cargal_t> cargasl;
    std::vector<plnver_cargas_t> cargass;
    std::vector<plnver_abaco_t> abacos;
    std::string lineasSec = std::string(2, '\0');
    bool conBase = false;
    std::string baseAlineaciones;
    std::string lineasNeg = std::string(4, '\0');
    std::string cosmetica = csmv_escribe(5, {}, {});   // the annotation record: a new one
    bool conRefuerzos = true;
    std::vector<std::string> refuerzos;   // each zone record as it stands in the file
    std::vector<plnver_linea_t> lineasIgualacion;
    std::vector<double> alveoplacas;     // hollow-core alignments (0, 0)-(4, 0) by their first length
    uint16_t versionAlveoplacas = 3;
    bool conAlineaciones = false;   // saved in the floor-entry mode
    std::vector<plnver_aliviga_t> alineaciones;
    int16_t tagInclinados = 3;      // 0: the section is left out
    std::vector<plnver_api_t> apoyosInc;
    std::string resto;    // bytes after everything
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
    // A point of a panel: two floats before 64.
    void punto_panyo(const plnver_punto_t &p, int F)
    {
        if (F >= 64) punto(p);
        else f32(p.x), f32(p.y);
    }
    void puntos_panyo(const plnver_puntos_t &l, int F)
    {
        u16((unsigned)l.size());
        for (const auto &p : l) punto_panyo(p, F);
    }
    void fijo(const std::string &s, size_t n)   // NUL-padded, cut to n
    {
        std::string t = s.substr(0, n);
        t.resize(n, '\0');
        b += t;
    }
    void con_nulo(const std::string &s) { b += s, b += '\0'; }
};

inline void plnver_escribe_panyo(plnver_bytes_t &o, const plnver_panyo_t &pa, int F)
{
    const unsigned t = pa.tipo;
    const bool hueco = t == 1, bidir = t == 3 || t == 4 || t == 5 || t == 7, retic = t == 4 || t == 5;
    if (F >= 66) o.u16(t);
    o.f64(pa.entre), o.f64(pa.ancho), o.f64(pa.alto);
    const int forma = pa.forma == -1 ? (hueco ? 1 : 3) : pa.forma;
    if (forma >= 0 && forma <= 10) o.i16(forma);
    if (forma >= 2 && forma <= 10) {
        o.punto_panyo(pa.punto, F);
        o.i16((int)pa.nombre.size() + 1);
        o.con_nulo(pa.nombre);
    }
    o.f64(pa.angulo);
    o.i16((int)pa.trozos.size());
    for (const plnver_trozo_panyo_t &x : pa.trozos) {
        o.i16(x.viga), o.i16(x.indice);
        if (F >= 53) o.u16(x.lado);
    }
    if (bidir) o.i16(pa.idLosa);
    else {
        o.i16((int)pa.alineaciones.size());
        for (double d : pa.alineaciones) o.f64(d);
    }
    if (t != 6) {
        o.u16((unsigned)pa.viguetas.size());
        for (const plnver_vigueta_t &v : pa.viguetas) {
            for (const plnver_punto_t *p : {&v.org, &v.ext}) {
                if (F >= 64) o.punto(*p);
                else o.f32(p->x), o.f32(p->y);
            }
            o.raw(0.0f), o.raw(v.longOrg), o.raw(0.0f), o.raw(v.longExt);
            o.u16(v.valor[0]);
            if (F >= 45) o.u16(v.valor[1]), o.u16(v.valor[2]);
            o.i16(v.id);
        }
    }
    o.i16((int)pa.momentos.size());
    o.i16(pa.tamMomento != -1 ? pa.tamMomento : pa.momentos.empty() ? 0 : 4);
    for (const plnver_momento_t &m : pa.momentos) o.i16(m.valor), o.i16(m.nvigueta), o.raw(m.semi), o.u8(0);
    if (F >= 23) {
        o.i16((int)pa.contornos.size());
        for (const auto &c : pa.contornos) o.puntos_panyo(c, F);
    } else
        o.puntos_panyo(pa.contornos.empty() ? plnver_puntos_t{} : pa.contornos[0], F);
    if (F >= 38 && (t == 3 || t == 7)) o.i16(pa.losa[0]), o.i16(pa.losa[1]);
    if (F >= 10) o.u8(pa.a);
    if (F >= 11) o.i16(pa.entrega);
    if (retic) {
        for (uint8_t b : pa.nervios) o.u8(b);
        for (uint8_t b : pa.casetones) o.u8(b);
        if (t == 5) o.i16(pa.reticular);
        if (F >= 37)
            for (uint16_t v : pa.reticula) o.u16(v);
    }
    if (F >= 22) {
        o.i16(pa.tramada.empty() ? 0 : 1);
        if (!pa.tramada.empty()) o.fijo(pa.tramada, 4);
        o.i16(pa.b), o.i16(pa.c);
    }
    if (F >= 25) o.i16(pa.d);
    if (F >= 26) o.i16(pa.e[0]), o.i16(pa.e[1]), o.i16(pa.e[2]);
    if (F >= 34) o.u8(pa.f);
    if (F >= 43) o.u8(pa.error);
    if (F >= 46 && F <= 71) o.raw(pa.limites[0]), o.raw(pa.limites[1]);
    if (F >= 51 && F <= 66) o.u8(pa.sobreTerreno);
    if (F >= 51) o.i16(pa.g);
    if (F >= 54) o.f64(pa.terreno[0]), o.f64(pa.terreno[1]);
    if (F >= 57) {
        o.u8(pa.cim);
        for (double x : pa.cimD) o.f64(x);
    }
    if (F >= 71 || t == 6) o.b += pa.datosTipo;
}

// The hollow-core data block of a panel, versions 1 to 11, as its layout
// table draws it (the type's binary form at type-file version 5, written
// without tables; the minimum moments in their binary form, check kind
// only).  Fields a version lacks are left out.
struct plnver_alv_pieza_t {
    plnver_punto_t o, e, apoyoO, apoyoE;
    unsigned borde = 0, ancho = 120, indice = 0xFFFF, forma = 0;
    bool macizado = false;
};
struct plnver_alv_barra_t {
    plnver_punto_t o, e;
    double ancho = 0.4;
    unsigned pieza = 0;
    uint32_t calculo = 0;
};
struct plnver_alv_grupo_t {
    unsigned n = 1, primera = 0, referencia = 0;
    double valores[4] = {0, 0, 0, 0}, adicional = 0;
    bool marcado = false;
    int32_t codigo = 0;
};
struct plnver_alveoplaca_t {
    std::string nombre = "AP20", nombreTipo = "Placa 20";
    unsigned norma = 1, canto = 20, capa = 5, ancho = 1200, especial = 300;
    double peso = 0.31, volumen = 0.06;
    unsigned entregaMin = 4, entregaMax = 6, entregaLat = 3, hormPlaca = 2, hormJuntas = 1, acero = 1;
    bool independientes = false, editable = true, completa = true;
    std::vector<plnver_alv_pieza_t> piezas;
    std::vector<plnver_puntos_t> bordes;   // 2n points each
    bool comprobar = true, libreInicio = true, libreFin = false;
    int32_t ambiente = 0;
    unsigned comprobacionMomentos = 1;
    bool conBarras = false, conGrupos = false;
    std::vector<plnver_alv_barra_t> barras;
    std::vector<plnver_alv_grupo_t> grupos;
};

inline std::string plnver_bloque_alveoplaca(const plnver_alveoplaca_t &a, int v)
{
    plnver_bytes_t o;
    auto cadena = [&](const std::string &s) { o.u16((unsigned)s.size()), o.b += s; };
    o.u16((unsigned)v);
    cadena(a.nombre);
    if (v == 1) o.u16(a.canto), o.u16(a.capa), o.u16(a.ancho), o.u16(a.entregaMin), o.u16(a.entregaMax);
    else {
        o.u16(5), o.u16(a.norma);
        cadena(a.nombreTipo);
        o.u16(a.canto), o.u16(a.capa), o.u16(a.ancho), o.u16(a.especial);
        o.f64(a.peso), o.f64(a.volumen);
        o.u16(a.entregaMin), o.u16(a.entregaMax), o.u16(a.entregaLat);
        o.u16(a.hormPlaca), o.u16(a.hormJuntas), o.u16(a.acero);
        o.u8(a.independientes), o.u8(0), o.u8(0), o.u8(a.editable), o.u8(a.completa);
    }
    o.raw((uint32_t)a.piezas.size());
    for (const plnver_alv_pieza_t &p : a.piezas) {
        o.punto(p.o), o.punto(p.e), o.u16(p.borde), o.punto(p.apoyoO), o.punto(p.apoyoE), o.u16(p.ancho);
        if (v <= 4) o.u16(7), o.u16(8);
        else o.u16(p.indice);
        if (v >= 7) o.u16(p.forma);
        if (v >= 9) o.u8(p.macizado);
    }
    o.raw((uint32_t)a.bordes.size());
    for (const plnver_puntos_t &b : a.bordes) {
        o.u16((unsigned)b.size() / 2);
        for (const plnver_punto_t &p : b) o.punto(p);
    }
    o.u8(a.comprobar), o.u8(a.libreInicio), o.u8(a.libreFin);
    if (v >= 8) o.raw(a.ambiente);
    if (v >= 6) o.u16(1), o.u16(a.comprobacionMomentos);
    o.u8(a.conBarras);
    if (a.conBarras) {
        o.raw((uint32_t)a.barras.size());
        for (const plnver_alv_barra_t &b : a.barras) {
            o.punto(b.o), o.punto(b.e), o.f64(b.ancho), o.u16(b.pieza);
            if (v >= 4) o.raw(b.calculo);
        }
    }
    if (v >= 3) {
        o.u8(a.conGrupos);
        if (a.conGrupos) {
            o.raw((uint32_t)a.grupos.size());
            for (const plnver_alv_grupo_t &g : a.grupos) {
                o.u16(g.n), o.u16(g.primera), o.u16(g.referencia);
                for (double x : g.valores) o.f64(x);
                if (v >= 10) o.f64(g.adicional);
                if (v >= 11) o.u8(g.marcado);
                if (v >= 4) o.raw(g.codigo);
                else o.u16((unsigned)g.codigo);
            }
        }
    }
    return o.b;
}

inline std::string plnver_zona(const plnver_zona_t &z, int formato)
{
    plnver_bytes_t o;
    o.u16(z.tipo), o.u16(z.supInf);
    o.u8(z.acero), o.u8(z.redondos), o.u8(z.diametro), o.u8(z.pata), o.u8(z.separacion);
    o.punto(z.org), o.punto(z.ext), o.punto(z.limite);
    o.u16((unsigned)z.barras.size());
    for (const plnver_barra_zona_t &b : z.barras) o.punto(b.org), o.u8(b.pataOrg), o.punto(b.ext), o.u8(b.pataExt);
    if (formato >= 1) {
        o.raw((uint32_t)z.mallas.size());
        for (uint16_t m : z.mallas) o.u16(m);
    }
    return o.b;
}

inline void plnver_escribe_aliviga(plnver_bytes_t &o, const plnver_aliviga_t &a, int F)
{
    const size_t n = a.vigas.size();
    o.i16((int)n);
    for (auto [v, c] : a.vigas) o.u16(v), o.u16(c);
    o.i16(a.h);
    if (F >= 49) o.i16(a.i);
    o.i16(a.detalle ? 1 : 0);
    if (a.detalle) {
        // Four corner points from 62; before, two float pairs (the first
        // and third corner, the second and fourth).
        o.b += std::string(n + 2 + 8 * n + (F >= 62 ? (4 + n) * 16 : (2 + n) * 8), '\0');
        for (auto [v, c] : a.vigas) o.b += std::string(c == 1 ? 4 : 2u * c, '\0');
        o.b += std::string(2 * n, '\0');
        for (int16_t k : a.legado) o.i16(k);
        if (F >= 13)
            for (auto [v, c] : a.vigas) o.b += std::string(c < 34 ? 4 : c - 1u, '\0');
        o.i16(a.tramosDetalle);
        o.b += std::string(a.tramosDetalle > 0 ? (size_t)a.tramosDetalle : 0, '\0');
    }
    o.raw(a.j), o.raw(a.k);
    if (F >= 29) {
        o.i16(a.l);
        o.i16((int)a.nombre.size());
        o.b += a.nombre;
        o.b += std::string(8, '\0');
        for (uint8_t b : a.o) o.raw(b);
    }
    if (F >= 44) {
        const int s = a.tramos.empty() ? 0 : (int)a.tramos.size() - 1;
        o.i16(s);
        if (s != 0)
            for (double d : a.tramos) o.f64(d);
    }
    if (F >= 50) o.i16(0);
}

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
    o.i16((int)pl.panyos.size());
    for (const plnver_panyo_t &pa : pl.panyos) plnver_escribe_panyo(o, pa, F);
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
    // The closing sections.
    if (F >= 24) {
        o.u16((unsigned)pl.abacos.size());
        for (const plnver_abaco_t &a : pl.abacos) {
            if (F >= 47) o.raw(a.pilar);
            else o.raw((int8_t)a.pilar);
            o.raw(a.x), o.raw(a.y);
            o.raw((int16_t)a.esquinas.size());
            for (int16_t e : a.esquinas) o.raw(e);
            o.u16((unsigned)a.panyos.size());
            for (uint16_t p : a.panyos) o.u16(p);
        }
    }
    if (F >= 27) o.b += pl.lineasSec;
    if (F >= 29) {
        if (!pl.conBase) o.i16(0);
        else {
            o.i16((int)pl.baseAlineaciones.size() + 1);
            if (!pl.baseAlineaciones.empty()) o.con_nulo(pl.baseAlineaciones);
        }
    }
    if (F >= 33) o.b += pl.lineasNeg;
    if (F >= 55) o.b += pl.cosmetica;
    if (F >= 56) {
        if (F >= 59) o.i16(1);
        o.u16((unsigned)pl.refuerzos.size());
        o.u16(pl.conRefuerzos ? 1 : 0);
        for (const std::string &v : pl.refuerzos) o.b += v;
    }
    auto lineas = [&] {
        o.raw((uint32_t)pl.lineasIgualacion.size());
        for (const plnver_linea_t &l : pl.lineasIgualacion) o.u16(l.posicion), o.punto(l.p1), o.punto(l.p2), o.u16(l.v1), o.u16(l.v2);
    };
    if (F >= 69) lineas();
    if (F >= 70) {
        o.raw((uint32_t)pl.alveoplacas.size());
        for (double v : pl.alveoplacas) {
            o.u16(pl.versionAlveoplacas);
            o.u16(4), o.u16(1);   // the floor alignment's version and kind
            o.punto({0, 0}), o.punto({4, 0}), o.punto({0, 0}), o.punto({4, 0});
            o.f64(v), o.f64(0.0), o.f64(1.0), o.f64(0.0);
            o.u16(0), o.raw((uint32_t)0), o.raw((uint8_t)0);   // no elements, no bars
            o.raw((uint8_t)0);                                 // no groups
        }
    }
    if (pl.conAlineaciones) {
        o.i16(1);
        o.u16((unsigned)pl.alineaciones.size());
        o.u16(1);
        for (const plnver_aliviga_t &a : pl.alineaciones) plnver_escribe_aliviga(o, a, F);
    }
    if (pl.tagInclinados != 0) {
        const int tag = pl.tagInclinados;
        o.i16(tag);
        o.i16(0);
        o.i16((int)pl.apoyosInc.size());
        for (const plnver_api_t &a : pl.apoyosInc) {
            o.u16(a.id);
            o.u16((unsigned)a.vigas.size());
            for (int16_t v : a.vigas) o.i16(v);
            o.u8(a.tipo);
            if (F >= 64) o.punto(a.punto);
            else o.f32(a.punto.x), o.f32(a.punto.y);
            if (tag == 3 && a.tipo == 1 && F < 39) o.fijo(a.nombre, 4);
            else o.i16(a.elemento);
            if (tag == 3) o.i16(a.posicion);
        }
    }
    if (F == 68) lineas();
    o.b += pl.resto;
    return o.b;
}
