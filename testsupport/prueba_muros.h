// prueba_muros.h - walls files of every format built from plain values, for
// the tests of the walls readers.
//
// PruebaMuroFichero holds one wall as a file stores it; prueba_fichero_muros
// lays a list of them out by the table of the walls file for the given
// format (0 to 10), byte by byte and little-endian, without the suite's
// writers, so that a test compares the writer against an independent
// encoding.  With letras every value but strings carries its type letter
// ('u' for u16 and u32, 'd', 'b'), as files written in debug mode do.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct PruebaArmadoFichero {
    uint16_t ind[5] = {1, 2, 3, 4, 5};             // faces' H, V bars, transverse
    double sep[5] = {0.2, 0.25, 0.15, 0.3, 0.4};
    double sepVTrans = 0.35;
    uint16_t numRamas = 2;
    uint16_t error = 0;
    std::vector<uint16_t> errores;
    double factor = 1.0;
};

struct PruebaPlantaFichero {
    double anchoIzq = 0.2, anchoDer = 0.2;
    uint16_t tipoApoyo = 1;
    double anchoViga = 0.3;
    bool marca = true;
};

struct PruebaMuroFichero {
    uint16_t tipo = 1;
    uint16_t tipo_cimentacion = 0;                  // as format 10 stores it
    double cim[5] = {0.25, 0.25, 0.5, 20.0, 1000.0};
    uint16_t estado_calculo = 0;
    bool con_zapata = false;
    uint16_t zapata_u[5] = {0, 1, 0, 2, 4};         // aceroTrans, diamTrans, aceroLong, diamLong, nBarrasLong
    double zapata_d[3] = {0.2, 0.1, 0.1};           // sepTransversal, patillas
    uint16_t gpi = 0, gpf = 1, primeraPlanta = 0;
    std::vector<PruebaPlantaFichero> plantas{PruebaPlantaFichero{}};
    std::string referencia = "M";
    uint16_t id = 1;
    double org[2] = {0, 0}, ext[2] = {4, 0};
    double desnivel[2] = {0, 0};
    uint16_t rehacer = 0;
    bool con_armados = false;
    std::vector<bool> armado_en_planta;             // per floor, when con_armados
    PruebaArmadoFichero armado;
    uint32_t empujes[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};
};

class PruebaBytes {
public:
    explicit PruebaBytes(bool letras = false) : letras_(letras) {}
    void u16(uint16_t v)
    {
        letra('u');
        for (int i = 0; i < 2; i++) s_.push_back((char)(v >> (8 * i)));
    }
    void u32(uint32_t v)
    {
        letra('u');
        for (int i = 0; i < 4; i++) s_.push_back((char)(v >> (8 * i)));
    }
    void f64(double d)
    {
        letra('d');
        uint64_t v;
        std::memcpy(&v, &d, 8);
        for (int i = 0; i < 8; i++) s_.push_back((char)(v >> (8 * i)));
    }
    void b(bool v)
    {
        letra('b');
        s_.push_back(v ? 1 : 0);
    }
    void cadena(const std::string &c)
    {
        const bool l = letras_;
        letras_ = false;   // a string's length carries no letter
        u16((uint16_t)c.size());
        letras_ = l;
        s_ += c;
    }
    std::string s_;

private:
    void letra(char c)
    {
        if (letras_) s_.push_back(c);
    }
    bool letras_;
};

inline void prueba_armado_fichero(PruebaBytes &o, const PruebaArmadoFichero &a, bool con_version)
{
    if (con_version) o.u16(1);
    for (int i = 0; i < 5; i++) {
        o.u16(a.ind[i]);
        o.f64(a.sep[i]);
    }
    o.f64(a.sepVTrans);
    o.u16(a.numRamas);
    o.u16(a.error);
    if (con_version) {
        o.u32((uint32_t)a.errores.size());
        for (uint16_t e : a.errores) o.u16(e);
        o.f64(a.factor);
    }
}

inline std::string prueba_fichero_muros(uint16_t formato, const std::vector<PruebaMuroFichero> &muros,
                                        bool letras = false)
{
    PruebaBytes o(letras);
    o.u16(formato);
    if (formato == 0) return o.s_;
    o.u32((uint32_t)muros.size());
    for (const PruebaMuroFichero &m : muros) {
        o.u16(m.tipo);
        if (formato == 10) {
            o.u16(m.tipo_cimentacion);
        } else {
            o.b(m.tipo_cimentacion == 0);
            o.b(m.tipo_cimentacion == 3);
        }
        bool con_cim = m.tipo_cimentacion <= 2 && !(formato < 10 && m.tipo_cimentacion == 2);
        if (con_cim) {
            for (double d : m.cim) o.f64(d);
            if (formato == 10) {
                o.u16(m.estado_calculo);
                o.b(m.con_zapata);
                if (m.con_zapata) {
                    o.u16(m.zapata_u[0]);
                    o.u16(m.zapata_u[1]);
                    for (double d : m.zapata_d) o.f64(d);
                    o.u16(m.zapata_u[2]);
                    o.u16(m.zapata_u[3]);
                    o.u16(m.zapata_u[4]);
                }
            }
        }
        if (formato == 9) {
            o.f64(123.0);
            o.f64(-7.5);
        }
        uint16_t n = (uint16_t)m.plantas.size();
        o.u16(m.gpi);
        o.u16(m.gpf);
        o.u16(m.primeraPlanta);
        o.u16(n);
        o.u32(n);
        for (const PruebaPlantaFichero &p : m.plantas) {
            o.f64(p.anchoIzq);
            o.f64(p.anchoDer);
            o.u16(p.tipoApoyo);
            o.f64(p.anchoViga);
            o.b(p.marca);
        }
        o.u16(n);
        if (formato >= 8) o.cadena(m.referencia);
        o.u16(m.id);
        o.f64(m.org[0]);
        o.f64(m.org[1]);
        o.f64(m.ext[0]);
        o.f64(m.ext[1]);
        o.f64(m.desnivel[0]);
        o.f64(m.desnivel[1]);
        if (formato >= 3) o.u16(m.rehacer);
        else if (formato == 2) o.b(m.rehacer != 0);
        if (formato >= 4) {
            o.b(m.con_armados);
            if (m.con_armados) {
                o.u32(n);
                for (uint16_t k = 0; k < n; k++) {
                    bool hay = k < m.armado_en_planta.size() ? (bool)m.armado_en_planta[k] : true;
                    if (formato >= 6) o.b(hay);
                    if (formato < 6 || hay) prueba_armado_fichero(o, m.armado, formato >= 9);
                }
            }
        }
        if (formato >= 5) {
            o.u16(1);
            o.u32(m.empujes[0]);
            o.u32(m.empujes[1]);
        }
    }
    return o.s_;
}
