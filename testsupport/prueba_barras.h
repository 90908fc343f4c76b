// prueba_barras.h - a reader, for the tests, of a mesh's BARRAS file of
// slab bars, written from the record's table alone: each patch's records
// up to its 'S', with every optional group where its field says.  Answers
// "" or the first fault (a bad direction letter, a joint count above 2, a
// third-point node without the second, a file cut short).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct pb_barra_t {
    char HoV = 0;
    uint16_t anteriores = 0;
    int32_t borde = 0;
    double distancia = 0;
    int32_t ant[2] = {0, 0}, des[2] = {0, 0};
    double dist_ant[2] = {0, 0}, dist_des[2] = {0, 0};
    int32_t nudo1 = 0, nudo2 = 0, un_tercio = 0, dos_tercios = 0;
    std::vector<double> origen, extremo, carga_un_tercio, carga_dos_tercios;
    double ancho = 0, canto = 0, balasto = 0, valor_losa = 0, L = 0, coefRigidez = 0, empOrg = 0, empExt = 0;
    char cambiar = 0;
    double desvios[4] = {0, 0, 0, 0}, ajustados[4] = {0, 0, 0, 0};
};

// The file's patches, each its bars.
inline std::string prueba_lee_barras(const std::string &d, uint16_t numHip, std::vector<std::vector<pb_barra_t>> *retales)
{
    size_t p = 0;
    bool corto = false;
    auto lee = [&](void *v, size_t n) {
        if (p + n > d.size()) {
            corto = true;
            memset(v, 0, n);
            p = d.size();
            return;
        }
        memcpy(v, d.data() + p, n);
        p += n;
    };
    auto c = [&] { char v; lee(&v, 1); return v; };
    auto u16 = [&] { uint16_t v; lee(&v, 2); return v; };
    auto i32 = [&] { int32_t v; lee(&v, 4); return v; };
    auto f64 = [&] { double v; lee(&v, 8); return v; };
    auto hips = [&](std::vector<double> *v) { for (uint16_t h = 0; h < numHip; h++) v->push_back(f64()); };
    retales->clear();
    std::vector<pb_barra_t> actual;
    while (p < d.size()) {
        const char l = c();
        if (l == 'S') {
            retales->push_back(actual);
            actual.clear();
            continue;
        }
        if (l != 'H' && l != 'V') return std::string("letra de barra '") + l + "'";
        pb_barra_t b;
        b.HoV = l;
        b.anteriores = u16();
        if (b.anteriores > 2) return "num_nudos_anteriores " + std::to_string(b.anteriores);
        if (b.anteriores >= 1) {
            b.borde = i32(), b.distancia = f64();
            for (uint16_t g = 0; g < b.anteriores; g++) b.ant[g] = i32(), b.des[g] = i32(), b.dist_ant[g] = f64(), b.dist_des[g] = f64();
        }
        b.nudo1 = i32(), b.nudo2 = i32();
        hips(&b.origen), hips(&b.extremo);
        b.un_tercio = i32();
        if (b.un_tercio != 0) {
            b.dos_tercios = i32();
            if (b.dos_tercios == 0) return "nudo a dos tercios 0";
            hips(&b.carga_un_tercio), hips(&b.carga_dos_tercios);
        }
        b.ancho = f64(), b.canto = f64(), b.balasto = f64(), b.valor_losa = f64();
        b.L = f64(), b.coefRigidez = f64(), b.empOrg = f64(), b.empExt = f64();
        b.cambiar = c();
        if (corto) return "fichero cortado";
        if (b.cambiar == 'S') {
            for (double &x : b.desvios) x = f64();
            for (double &x : b.ajustados) x = f64();
        } else if (b.cambiar != 'N') {
            return std::string("cambiar_extremos '") + b.cambiar + "'";
        }
        if (corto) return "fichero cortado";
        actual.push_back(b);
    }
    if (!actual.empty()) return "retal sin su 'S'";
    return "";
}
