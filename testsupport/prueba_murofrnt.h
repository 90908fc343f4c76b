// prueba_murofrnt.h - the calculation's wall files as bytes, for the tests:
// the wall model (MUR, versions 0 to 6, plain or debug mode), the forces
// file (EHP) and the displacement file (DES), written byte by byte from
// small records and the layouts the readers document (murofrnt.h,
// velkfrnt.h).  The project's readers never write these files.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace prueba_mur {

struct vertice {
    double x = 0, y = 0, z = 0;
    int32_t gdl[6] = {0, 0, 0, 0, 0, 0};
    double dx = 0, dy = 0, dz = 0;
    bool marca = false;
    double balasto = 0;
};

struct triangulo {
    vertice v[3];
    double p[6][2] = {};   // three corners, three auxiliary points
    uint16_t codigo = 0;
    int32_t pos = 0;
};

struct contorno {
    std::vector<vertice> vertices;
    std::vector<std::pair<double, double>> puntos;
};

struct muro {
    uint16_t planta = 0, tipo = 1;
    double izq = 0.15, der = 0.15;
    uint16_t hormigon = 0;
    double adicional = 0;
    uint32_t empIzq = 0xFFFFFFFFu, empDer = 0xFFFFFFFFu;
    std::vector<contorno> contornos;
    std::vector<triangulo> triangulos;
};

struct contenedor {
    uint16_t id = 0;
    std::string nombre;
    std::vector<std::vector<std::pair<double, double>>> contornos2d;
    std::vector<std::vector<double>> contornos3d;   // x, y, z, x, y, z, ...
    std::vector<muro> muros;
};

struct modelo {
    bool preprocesado = true;
    std::vector<signed char> tipos = {-1};   // combination sets (version 6)
    uint16_t norma = 1;
    double fabrica[4] = {100000, 0.2, 1.5, 200};
    std::vector<contenedor> contenedores;
    uint32_t numvar = 0;
};

class escritor {
  public:
    explicit escritor(bool debug) : debug_(debug) {}
    std::string s;
    void letra(char l)
    {
        if (debug_) s.push_back(l);
    }
    void crudo(const void *p, size_t n) { s.append((const char *)p, n); }
    void u16(uint16_t v)
    {
        letra('u');
        crudo(&v, 2);
    }
    void u32(uint32_t v)
    {
        letra('u');
        crudo(&v, 4);
    }
    void l32(int32_t v)
    {
        letra('l');
        crudo(&v, 4);
    }
    void byte(uint8_t v)
    {
        letra('b');
        crudo(&v, 1);
    }
    void d(double v)
    {
        letra('d');
        crudo(&v, 8);
    }
    void p(double x, double y)
    {
        letra('p');
        crudo(&x, 8);
        crudo(&y, 8);
    }
    void cad(const std::string &c)
    {
        const uint16_t l = (uint16_t)c.size();
        crudo(&l, 2);
        s += c;
    }

  private:
    bool debug_;
};

inline void vert(escritor &e, const vertice &v)
{
    e.d(v.x);
    e.d(v.y);
    e.d(v.z);
    for (int k = 0; k < 6; k++) e.u32((uint32_t)v.gdl[k]);
    e.d(v.dx);
    e.d(v.dy);
    e.d(v.dz);
    e.byte(v.marca ? 1 : 0);
    e.d(v.balasto);
}

// The MUR file of the model in the given version.
inline std::string mur(const modelo &m, uint16_t version = 6, bool debug = false,
                       const std::string &firma = "MuroFrnt")
{
    escritor e(debug);
    e.s.push_back(debug ? 1 : 0);
    e.u16(version);
    e.cad(firma);
    e.cad("prueba");
    e.byte(m.preprocesado ? 1 : 0);
    if (version >= 2 && version <= 5) e.u16((uint16_t)m.tipos.size());
    if (version >= 6) {
        e.byte(10);
        e.byte((uint8_t)m.tipos.size());
        for (signed char t : m.tipos) {
            e.byte((uint8_t)t);
            e.u16(0);
        }
    }
    if (version >= 2) {
        e.u16(0);   // pressure list version
        e.u32(0);   // no definitions
    }
    if (version >= 5) {
        e.u16(m.norma);
        e.u16(0);
        for (double v : m.fabrica) e.d(v);
    }
    e.u32((uint32_t)m.contenedores.size());
    for (const contenedor &k : m.contenedores) {
        e.u16(k.id);
        if (version >= 4) e.cad(k.nombre);
        e.u32((uint32_t)k.contornos2d.size());
        for (size_t i = 0; i < k.contornos2d.size(); i++) {
            const std::vector<double> &c3 = i < k.contornos3d.size() ? k.contornos3d[i] : std::vector<double>{};
            e.u32((uint32_t)(c3.size() / 3));
            for (double v : c3) e.d(v);
            e.u32((uint32_t)k.contornos2d[i].size());
            for (const auto &pt : k.contornos2d[i]) e.p(pt.first, pt.second);
        }
        e.u32((uint32_t)k.muros.size());
        for (const muro &mu : k.muros) {
            if (version >= 3) e.u16(mu.planta);
            if (version >= 5) e.u16(mu.tipo);
            e.d(mu.izq);
            e.d(mu.der);
            e.u16(mu.hormigon);
            e.d(mu.adicional);
            if (version >= 2) {
                e.u16(1);
                e.u32(mu.empIzq);
                e.u32(mu.empDer);
            }
            e.u32((uint32_t)mu.contornos.size());
            for (const contorno &c : mu.contornos) {
                e.u32((uint32_t)c.vertices.size());
                for (const vertice &v : c.vertices) vert(e, v);
                e.u32((uint32_t)c.puntos.size());
                for (const auto &pt : c.puntos) e.p(pt.first, pt.second);
            }
            e.u32((uint32_t)mu.triangulos.size());
            for (const triangulo &t : mu.triangulos) {
                for (const vertice &v : t.v) vert(e, v);
                for (const auto &pt : t.p) e.p(pt[0], pt[1]);
                e.u16(t.codigo);
                e.l32(t.pos);
            }
        }
    }
    if (version >= 1) e.u32(m.numvar);
    return e.s;
}

// A triangle of plane corners (a, b, c) whose vertices lie at the same
// place in space (z 0), forces from pos.
inline triangulo tri(double ax, double ay, double bx, double by, double cx, double cy, int32_t pos = 0)
{
    triangulo t;
    const double c[3][2] = {{ax, ay}, {bx, by}, {cx, cy}};
    for (int i = 0; i < 3; i++) {
        t.v[i].x = c[i][0];
        t.v[i].y = c[i][1];
        t.p[i][0] = c[i][0];
        t.p[i][1] = c[i][1];
    }
    t.pos = pos;
    return t;
}

// The outline of the rectangle x0..x1 x y0..y1, counter-clockwise from
// (x0, y0), its vertices at the same places in the plane z = 0.
inline contorno rectangulo(double x0, double y0, double x1, double y1)
{
    contorno c;
    for (auto pt : std::vector<std::pair<double, double>>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
        vertice v;
        v.x = pt.first;
        v.y = pt.second;
        c.vertices.push_back(v);
        c.puntos.push_back(pt);
    }
    return c;
}

// One container of one square piece 0..1 x 0..1 (on floor `planta`), its
// outline in the plane z = 0, and two triangles.
inline contenedor contenedor_cuadrado(uint16_t id, uint16_t planta = 0)
{
    contenedor k;
    k.id = id;
    k.nombre = "M" + std::to_string(id);
    k.contornos2d = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    k.contornos3d = {{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}};
    muro mu;
    mu.planta = planta;
    mu.contornos.push_back(rectangulo(0, 0, 1, 1));
    mu.triangulos = {tri(0, 0, 1, 0, 1, 1, 0), tri(0, 0, 1, 1, 0, 1, 24)};
    k.muros.push_back(mu);
    return k;
}

// A wall of `plantas` pieces ancho wide and 3 high one above the other,
// piece j on floor primera + j + 1, each two triangles whose forces are at
// pos; its outer outline the whole rectangle.
inline contenedor contenedor_por_plantas(uint16_t id, const std::string &nombre, double ancho, uint16_t primera,
                                         uint16_t plantas, int32_t pos = 0)
{
    contenedor k;
    k.id = id;
    k.nombre = nombre;
    const double alto = 3.0 * plantas;
    k.contornos2d = {{{0, 0}, {ancho, 0}, {ancho, alto}, {0, alto}}};
    k.contornos3d = {{0, 0, 0, ancho, 0, 0, ancho, 0, alto, 0, 0, alto}};
    for (uint16_t j = 0; j < plantas; j++) {
        muro mu;
        mu.planta = (uint16_t)(primera + j + 1);
        const double y = 3.0 * j;
        mu.contornos.push_back(rectangulo(0, y, ancho, y + 3));
        mu.triangulos = {tri(0, y, ancho, y, ancho, y + 3, pos), tri(0, y, ancho, y + 3, 0, y + 3, pos)};
        k.muros.push_back(mu);
    }
    return k;
}

// A doubles file (EHP, DES) of the values in order.
inline std::string doubles(const std::vector<double> &v)
{
    std::string s(v.size() * 8, '\0');
    if (!v.empty()) memcpy(&s[0], v.data(), s.size());
    return s;
}

}   // namespace prueba_mur
