// prueba_barrlosa_dat.h - writers, for the tests, of TAKRA's hand-over to the
// slab model program: a node-change block of CAMBNUD.TMP as text, and the
// records of BARRLOSA.DAT.  A horizontal bar goes through the element
// library's own writer (the bytes TAKRA writes); the plain matrix records
// of six DOFs are laid byte by byte from their layout.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "elemento.h"
#include "frbahinc.h"
#include "frelems.h"
#include "frlocel.h"
#include "frtipos.h"

// One block: its count line, then "old new" a line.
inline std::string prueba_bloque_cambnud(const std::vector<std::pair<uint32_t, int32_t>> &cambios)
{
    std::string s = std::to_string(cambios.size()) + "\r\n";
    for (const auto &c : cambios) s += std::to_string(c.first) + " " + std::to_string(c.second) + "\r\n";
    return s;
}

// A 4 m rectangular beam 0.3 x 0.5 along x at height z relative to its
// storey, with q on hypothesis 0 when q is not 0.
inline bahorzinc_t prueba_barra_horz(double z = 0.0)
{
    bahorzinc_t r{};
    r.tipo = 'R';
    r.xorg = 0, r.yorg = 0, r.zorg = z, r.xext = 4, r.yext = 0, r.zext = z;
    r.E = 2.5e6, r.nu = 0.2, r.factRigidez = 1, r.factTor = 1;
    r.def_a_cort = 'S', r.aplicar_empotramientos_a_matriz_rigidez = 'S';
    r.EmpOrg = r.EmpExt = 1;
    r.b = 0.3, r.h = 0.5;
    r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = 0.15;
    return r;
}

// A horizontal bar's record from node org to node ext through floor node
// parte (negative numbers: new slab nodes), one force block a storey of
// usos, and its uniform loads (hypothesis, q); masses: the job has modes.
// FALSO when the element writer refuses it.
inline BOOL prueba_graba_barra_barrlosa(FILE *f, int32_t org, int32_t ext, int32_t parte, uint16_t usos,
                                        uint16_t numHip, BOOL masas,
                                        const std::vector<std::pair<uint16_t, double>> &cargas = {},
                                        const bahorzinc_t &barra = prueba_barra_horz())
{
    bahorzinc_t r = barra;
    vars_locel_t *v = locel_crea();
    fr_vars_anyade_nudo(v, org);
    fr_vars_anyade_nudo(v, ext);
    fr_vars_anyade_nudo(v, parte);
    std::vector<fr_carga_t> cs;
    for (const auto &c : cargas) {
        fr_carga_t k{};
        k.hip = c.first;
        k.coefPerm = 0.5;
        k.codigo = 0x101;
        k.valores[0] = c.second;
        k.num_valores = 8;
        k.num_enteros = 4;
        for (int i = 0; i < 4; i++) k.enteros[i] = FRBAH_SIN_HIP;
        cs.push_back(k);
    }
    datos_elem_t d{};
    fr_inicia_datos_elem(&d);
    d.tipo = FR_CODIGO_TIPO(FR_BAHORZINC);
    d.registro = &r;
    d.num_puntos_esf = usos > 0 ? 5 : 0;
    d.pos_primer_esf = 0;
    d.flag_esf[0] = 1;
    d.flag_esf[1] = usos;
    d.num_cargas = (uint16_t)cs.size();
    d.datosCargas = cs.empty() ? nullptr : cs.data();
    elemento_pos_t p{};
    const BOOL bien = elemento_graba_registro(f, v, &d, numHip, masas, &p);
    locel_libera(v);
    return bien;
}

// A six-DOF record between nodes org and ext: tipo 0xFFFF (21 doubles) or
// 0x0000, then a marker a hypothesis (a row of six doubles where cargada
// says so) and, with masses, the mass marker with its 21 doubles.
inline void prueba_graba_matriz_barrlosa(FILE *f, int32_t org, int32_t ext, uint16_t tipo,
                                         const std::vector<bool> &cargada, BOOL masas)
{
    std::string s;
    auto u16 = [&](uint16_t x) { s.append((const char *)&x, 2); };
    auto i32 = [&](int32_t x) { s.append((const char *)&x, 4); };
    auto dobles = [&](int n) { s.append((size_t)n * 8, '\0'); };
    u16(6);
    for (int32_t n : {org, ext})
        for (int k = 2; k >= 0; k--) i32(3 * n - k);
    u16(0);
    u16(tipo);
    if (tipo == 0xFFFF) dobles(21);
    for (bool c : cargada) {
        u16(c ? 0xFFFF : 0);
        if (c) dobles(6);
    }
    if (masas) {
        u16(0xFFFF);
        dobles(21);
    }
    fwrite(s.data(), 1, s.size(), f);
}
