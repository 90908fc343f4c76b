// The test fixture of the solver: a model written as the renumbering
// step leaves it (ELEMENTO.DAT, PARAMETR.FRT, NODFIJOS.PRV, COACC.PRV and
// the relations), built from columns, horizontal bars and floor parts.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desrelac.h"
#include "elemento.h"
#include "esfpil.h"
#include "estab.h"
#include "frbahinc.h"
#include "frbarr3d.h"
#include "frestric.h"
#include "frelems.h"
#include "frlocel.h"
#include "frparte.h"
#include "acciones.h"
#include "frpilar.h"
#include "frtrian6.h"
#include "velkstr.h"
#include "galend.h"
#include "grabamod.h"
#include "prueba_unidad.h"
#include "velkdir.h"
#include "velkfrnt.h"
#include "velkio.h"


namespace {

const double E = 3e6, NU = 0.2;

// A model written as the renumbering step leaves it: ELEMENTO.DAT,
// PARAMETR.FRT, NODFIJOS.PRV, COACC.PRV and the relations.
class Modelo : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    uint16_t F = 1;
    uint32_t numVar = 0;
    uint32_t numEsf = 0;
    std::vector<std::string> registros;
    std::vector<int32_t> fijos;
    std::vector<double> coacc;   // per fixed DOF, F values
    array_t *relaciones = nullptr;
    FILE *dat = nullptr;
    std::vector<elemento_pos_t> pos;
    double PE = 0;                          // the next columns' specific weight
    double empPilar = 1;                    // their end fixities
    std::vector<fr_carga_t> cargasPilar;    // and their loads, when given
    double giroPilar = 0;                   // their section's turn (rad)
    double balastoPilar = 0;                // the subgrade modulus under their feet (0: none)
    BOOL masas = FALSO;                     // the records carry masses (NumVarDinam > 0)
    uint16_t numVarDinam = 0;               // written in PARAMETR.FRT with masses
    void *sismo = nullptr;                  // the seismic record PARAMETR.FRT carries, or none
    uint32_t numEsfGlobales = 0;            // global values (six a record)
    uint16_t maxNevab = 12;
    uint16_t numSubEstructuras = 0;         // records of PARAMETR.SST, written by the test
    char tipoBarra = 'R';                   // the next horizontal bars' section: 'R', or 'L' in a slab
    double balastoBarra = 0;                // their subgrade modulus (0: no support)
    double desvioBarra[4] = {0, 0, 0, 0};   // their ends' offsets: dx, dy of the origin, of the extremity

    void SetUp() override
    {
        std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
        dat = lc_fopen(ELEM_FICH_DAT, "wb", "galend_test", __LINE__);
    }
    void TearDown() override
    {
        if (dat != nullptr) lc_fclose(dat);
    }
    static int32_t gdl(uint32_t numero, int k) { return (int32_t)(3 * (numero - 1) + k); }
    void sube(int32_t g) { numVar = std::max(numVar, (uint32_t)g); }
    void graba(vars_locel_t *v, datos_elem_t *d)
    {
        for (uint16_t i = 0; i < v->nevab; i++) sube(v->locel[i]);
        elemento_pos_t p{};
        const BOOL bien = elemento_graba_registro(dat, v, d, F, masas, &p);
        locel_libera(v);
        ASSERT_TRUE(bien);
        p.ielem_front = (uint32_t)pos.size();
        pos.push_back(p);
    }
    // A rectangular column b x h from (x, y, z0) to (x, y, z1) between the
    // floor parts pOrg, pExt and the nodes nOrg, nExt; puntos force points.
    void pilar(double x, double y, double z0, double z1, uint32_t pOrg, uint32_t nOrg, uint32_t pExt, uint32_t nExt,
               double b, double h, uint16_t puntos = 0, double Pcabeza = 0, uint16_t hipP = 0)
    {
        frpilar_t r{};
        r.tipo = 'R';
        r.xorg = r.xext = x, r.yorg = r.yext = y, r.zorg = z0, r.zext = z1;
        r.E = E, r.nu = NU, r.PE = PE;
        r.factFlex = 1, r.factTor = 1, r.factAxil = 1000;   // axially rigid, as the closed forms take it
        r.def_a_cort = 'N';
        r.factEmpOrg = r.factEmpExt = empPilar;
        r.b = b, r.h = h;
        r.giro = giroPilar;
        r.modulo_balasto_base = balastoPilar;
        r.L_global = z1 - z0;   // the writer checks the span loads' heights against it
        vars_locel_t *v = locel_crea();
        for (auto [p, n] : {std::pair{pOrg, nOrg}, std::pair{pExt, nExt}}) {
            fr_vars_anyade_gdl(v, gdl(p, 1));
            fr_vars_anyade_gdl(v, gdl(p, 2));
            fr_vars_anyade_gdl(v, gdl(n, 1));
            fr_vars_anyade_gdl(v, gdl(n, 2));
            fr_vars_anyade_gdl(v, gdl(n, 3));
            fr_vars_anyade_gdl(v, gdl(p, 3));
        }
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        fr_carga_t c{};   // a vertical force P at the head, without eccentricity
        c.hip = hipP, c.coefPerm = 1, c.codigo = 0x203, c.num_valores = 3;
        c.valores[0] = Pcabeza;
        d.tipo = FR_CODIGO_TIPO(FR_PILAR);
        d.registro = &r;
        d.num_cargas = Pcabeza != 0 ? 1 : 0;
        d.datosCargas = Pcabeza != 0 ? &c : nullptr;
        if (!cargasPilar.empty()) d.num_cargas = (uint16_t)cargasPilar.size(), d.datosCargas = cargasPilar.data();
        d.num_puntos_esf = puntos;
        if (puntos > 0) {
            d.pos_primer_esf = (int32_t)numEsf;
            numEsf += 6u * puntos;
        }
        graba(v, &d);
    }
    // A horizontal bar b x h between two nodes of the floor part `parte`,
    // with a uniform load q in hypothesis 0 (when not 0) and its fixities.
    void barra(const double o[3], const double e[3], uint32_t nOrg, uint32_t nExt, uint32_t parte, double b, double h,
               double q = 0, double empOrg = 1, double empExt = 1, uint16_t puntos = 0, uint16_t codigo = 0x101,
               double x = 0)
    {
        bahorzinc_t r{};
        r.tipo = tipoBarra;
        r.xorg = o[0], r.yorg = o[1], r.zorg = o[2];
        r.xext = e[0], r.yext = e[1], r.zext = e[2];
        r.E = E, r.nu = NU, r.factRigidez = 1, r.factTor = 1;
        r.def_a_cort = 'S';   // with shear deformation, shear area 5/6 b h
        r.aplicar_empotramientos_a_matriz_rigidez = 'S';
        r.EmpOrg = empOrg, r.EmpExt = empExt;
        r.b = b, r.h = h;
        r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = tipoBarra == 'L' ? b / 4 : b / 2;
        r.modulo_balasto = balastoBarra;
        r.dxorg = desvioBarra[0], r.dyorg = desvioBarra[1], r.dxext = desvioBarra[2], r.dyext = desvioBarra[3];
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, (int32_t)nOrg);
        fr_vars_anyade_nudo(v, (int32_t)nExt);
        fr_vars_anyade_nudo(v, (int32_t)parte);
        fr_carga_t c{};
        // a uniform q, or a force q at x (0x105); then the seismic block
        c.hip = 0, c.coefPerm = 1, c.codigo = codigo, c.num_valores = codigo == 0x105 ? 9 : 8;
        c.valores[0] = q;
        if (codigo == 0x105) c.valores[1] = x;
        c.num_enteros = 4;
        for (int i = 0; i < 4; i++) c.enteros[i] = FRBAH_SIN_HIP;
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_BAHORZINC);
        d.registro = &r;
        d.num_cargas = q != 0 ? 1 : 0;
        d.datosCargas = q != 0 ? &c : nullptr;
        d.num_puntos_esf = puntos;
        if (puntos > 0) {
            d.pos_primer_esf = (int32_t)numEsf;
            numEsf += 5u * puntos;
        }
        graba(v, &d);
    }
    // A 3D bar b x b from o to e (its local y towards +Y of the plan, or
    // +X for a bar along Y), its ends' DOFs laid as a column's (floor part
    // pOrg / pExt, node nOrg / nExt), a force F at the extremity node in
    // hypothesis 0 (when not 0); puntos force points.  With q a uniform load
    // in the bar's axes over it too; with yArriba the bar's third point above
    // its origin (local y up).
    void barra3d(const double o[3], const double e[3], uint32_t pOrg, uint32_t nOrg, uint32_t pExt, uint32_t nExt,
                 double b, const double F[3], uint16_t puntos, const double *q = nullptr, bool yArriba = false)
    {
        frbarr3d_t r{};
        r.tipo = 'R';
        r.xorg = o[0], r.yorg = o[1], r.zorg = o[2];
        r.xext = e[0], r.yext = e[1], r.zext = e[2];
        const bool alongY = std::fabs(e[1] - o[1]) > std::fabs(e[0] - o[0]);
        r.x3 = o[0] + (alongY ? 1 : 0), r.y3 = o[1] + (alongY ? 0 : 1), r.z3 = o[2];
        if (yArriba) r.x3 = o[0], r.y3 = o[1], r.z3 = o[2] + 1;
        r.E = E, r.nu = NU, r.factRigidez = 1, r.factTor = 1, r.torsion_libre = 'N';
        r.factEmpOrgY = r.factEmpExtY = r.factEmpOrgZ = r.factEmpExtZ = 1;
        r.b = r.h = b;
        vars_locel_t *v = locel_crea();
        for (auto [p, n] : {std::pair{pOrg, nOrg}, std::pair{pExt, nExt}}) {
            fr_vars_anyade_gdl(v, gdl(p, 1));
            fr_vars_anyade_gdl(v, gdl(p, 2));
            fr_vars_anyade_gdl(v, gdl(n, 1));
            fr_vars_anyade_gdl(v, gdl(n, 2));
            fr_vars_anyade_gdl(v, gdl(n, 3));
            fr_vars_anyade_gdl(v, gdl(p, 3));
        }
        fr_carga_t c{};
        c.hip = 0, c.coefPerm = 1, c.codigo = 0x50C, c.num_valores = 6;
        for (int i = 0; i < 3; i++) c.valores[i] = F[i];
        const bool carga = F[0] != 0 || F[1] != 0 || F[2] != 0;
        std::vector<fr_carga_t> cargas;
        if (carga) cargas.push_back(c);
        if (q != nullptr) {
            fr_carga_t u{};
            u.hip = 0, u.coefPerm = 1, u.codigo = 0x501, u.num_valores = 3;
            for (int i = 0; i < 3; i++) u.valores[i] = q[i];
            cargas.push_back(u);
        }
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_BARRA3D);
        d.registro = &r;
        d.num_cargas = (uint16_t)cargas.size();
        d.datosCargas = cargas.empty() ? nullptr : cargas.data();
        d.num_puntos_esf = puntos;
        if (puntos > 0) {
            d.pos_primer_esf = (int32_t)numEsf;
            numEsf += 8u * puntos;
        }
        graba(v, &d);
    }
    // A six-node triangle of thickness t: vertices then mid-sides, each
    // node's DOFs laid as a column end's (its floor part p[k] for ux, uy,
    // rz, its node n[k] for w, rx, ry); totalled to global value `total`
    // (1-based, 0 none) at level cota about (xr, yr).
    // With PE > 0 its own weight (PE t per unit area) in hypothesis hipPeso.
    void triangulo(const double P[6][3], const uint32_t p[6], const uint32_t n[6], double t, uint32_t total = 0,
                   double cota = 0, double xr = 0, double yr = 0, uint16_t puntos = 0, uint16_t hipPeso = 0)
    {
        triang6_t r{};
        for (int k = 0; k < 6; k++) r.nudo[k] = {P[k][0], P[k][1], P[k][2], 0, 0, 0};
        r.t1 = r.t2 = r.t3 = t;
        r.E = E, r.nu = NU, r.factor_E_TP = r.factor_E_PL = 1;
        for (char &c : r.coplanar) c = 'N';
        r.esfuerzo_totalizado = total;
        r.cota = cota, r.x_ref = xr, r.y_ref = yr;
        r.peso_especifico = PE;
        fr_carga_t peso{};
        peso.hip = hipPeso, peso.coefPerm = 1, peso.codigo = 0x301;
        vars_locel_t *v = locel_crea();
        for (int k = 0; k < 6; k++) {
            fr_vars_anyade_gdl(v, gdl(p[k], 1));
            fr_vars_anyade_gdl(v, gdl(p[k], 2));
            fr_vars_anyade_gdl(v, gdl(n[k], 1));
            fr_vars_anyade_gdl(v, gdl(n[k], 2));
            fr_vars_anyade_gdl(v, gdl(n[k], 3));
            fr_vars_anyade_gdl(v, gdl(p[k], 3));
        }
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_TRIANG6);
        d.registro = &r;
        d.num_cargas = PE > 0 ? 1 : 0;
        d.datosCargas = PE > 0 ? &peso : nullptr;
        d.num_puntos_esf = puntos;
        if (puntos > 0) {
            d.pos_primer_esf = (int32_t)numEsf;
            numEsf += 8u * puntos;
        }
        maxNevab = 36;
        graba(v, &d);
    }
    // A floor part at (0, 0, z) with a force along X in hypothesis hip (along
    // Y with FRPARTE_FUERZA_Y, through the point dist of its line).
    void fuerza_parte(uint32_t parte, double z, double fx, uint16_t hip = 0, uint16_t codigo = FRPARTE_FUERZA_X,
                      double dist = 0)
    {
        frparte_t r{0, 0, z};
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, (int32_t)parte);
        fr_carga_t c{};
        c.hip = hip, c.coefPerm = 1, c.codigo = codigo, c.num_valores = 2;
        c.valores[0] = fx, c.valores[1] = dist;
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_PARTE);
        d.registro = &r;
        d.num_cargas = 1;
        d.datosCargas = &c;
        graba(v, &d);
    }
    void fija(uint32_t numero, std::initializer_list<int> ks, double valor = 0)
    {
        for (int k : ks) {
            fijos.push_back(gdl(numero, k));
            sube(gdl(numero, k));
            for (uint16_t h = 0; h < F; h++) coacc.push_back(valor);
        }
    }
    void relacion(uint32_t g, std::initializer_list<std::pair<double, uint32_t>> terminos)
    {
        desrelac_t *r = desrelac_crea(g, (uint32_t)terminos.size());
        uint32_t i = 0;
        for (auto [c, m] : terminos) r->relacion[i++] = {c, m};
        ASSERT_TRUE(desrelac_anyade(&relaciones, r));
    }
    // Closes the element file and writes the rest of the set.
    void cierra(uint32_t numVarTotal = 0)
    {
        lc_fclose(dat);
        dat = nullptr;
        if (numVarTotal > numVar) numVar = numVarTotal;
        std::string b;
        for (int32_t g : fijos)
            for (int i = 0; i < 4; i++) b.push_back((char)(((uint32_t)g >> (8 * i)) & 0xFF));
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/NODFIJOS.PRV"), b);
        b.clear();
        for (double x : coacc) {
            uint64_t u;
            memcpy(&u, &x, 8);
            for (int i = 0; i < 8; i++) b.push_back((char)((u >> (8 * i)) & 0xFF));
        }
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/COACC.PRV"), b);
        front_t f{};
        f.NumVar = numVar;
        f.NumElem = (uint32_t)pos.size();
        f.NumHip = F;
        f.NumGdlFijos = (uint16_t)fijos.size();
        f.MaxNevab = maxNevab;
        f.NumEsfGlobales = numEsfGlobales;
        if (numEsfGlobales > 0) f.pathEsfGlobales = cad_duplica("\\usr\\VELK\\Q8W\\DATOS\\PRUEBA.EPG");
        f.campo_byte_1 = 8;
        f.NumEsfuerzos = numEsf;
        f.NumSubEstructuras = numSubEstructuras;
        f.MaxEsfuerzos = 60;
        f.relaciones = relaciones;
        relaciones = nullptr;
        if (masas) f.NumVarDinam = numVarDinam > 0 ? numVarDinam : 3;
        f.sismo = sismo;
        f.TipoFront = sismo != nullptr ? 1 : 0;
        fr_graba_param(&f, FALSO, graba_sismo);
        f.sismo = nullptr;
        f.TipoFront = 0;
        fr_libera_front(&f, NULL);
    }
    static void graba_sismo(const void *r, FILE *f) { datsismo_graba((const datsismo_t *)r, f); }
    BOOL elementosAlGrabar = FALSO;   // the runs read the elements again only as they write
    // records decoded at once: small, so that a model of a few thousand
    // records is read (and read again) in several windows
    uint32_t ventanaRegistros = 1024;
    BOOL calcula(gal_solucion_t *s, std::string *error, uint64_t memoria = 0, uint16_t numModos = 0, int hilos = 0)
    {
        gal_opciones_t op{};
        op.elementos_al_grabar = elementosAlGrabar;
        op.ventana_registros = ventanaRegistros;
        op.hilos = hilos;
        op.memoria = 0.5;
        op.memoria_disponible = memoria;
        op.numModos = numModos;
        op.lee_sismo = mod_lee_sismo;
        op.destruye_sismo = mod_destruye_sismo;
        return gal_calcula(&op, s, error);
    }
    // The result set (DES, EHP, EPG, DSS with sub-structures and, est
    // given, ESTABGLB) written by a run that holds every element, then by
    // one that reads them again only as it writes (its elements let go
    // after): each file's two forms, by name.  EHP a few windows a run.
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> graba_de_las_dos_maneras(
        int hilos, const estab_global_t *est, uint16_t numModos = 0)
    {
        std::vector<std::pair<std::string, std::pair<std::string, std::string>>> ficheros;
        for (const char *ext : {"DES", "EHP", "EPG", "DSS", "EST"}) ficheros.push_back({ext, {}});
        for (int modo = 0; modo < 2; modo++) {
            elementosAlGrabar = modo == 1;
            gal_solucion_t s{};
            std::string error;
            EXPECT_TRUE(calcula(&s, &error, 0, numModos, hilos)) << error;
            s.ventanaEhp = 4096;
            std::vector<std::string> r;
            for (auto &f : ficheros) r.push_back(std::string("\\usr\\VELK\\FRONT\\") + (modo ? "LEE." : "MEM.") + f.first);
            const char *dss = s.subestructuras.empty() ? nullptr : r[3].c_str();
            if (modo == 0) {
                EXPECT_TRUE(gal_graba_resultados_sst(&s, r[0].c_str(), r[1].c_str(), r[2].c_str(), dss, &error)) << error;
                if (est != nullptr) {
                    EXPECT_TRUE(gal_graba_estab(&s, est, r[4].c_str(), &error)) << error;
                }
            } else {
                gal_datos_estab_t datos;
                EXPECT_TRUE(gal_graba_leyendo(&s, r[0].c_str(), r[1].c_str(), r[2].c_str(), dss,
                                              est != nullptr ? &datos : nullptr, &error))
                    << error;
                EXPECT_TRUE(s.elementos.empty()) << "the elements were read whole";
                if (est != nullptr) {
                    EXPECT_TRUE(gal_graba_estab(&s, est, r[4].c_str(), &error, &datos)) << error;
                }
            }
            for (size_t k = 0; k < ficheros.size(); k++) {
                const std::string b = UnidadPrueba::lee(unidad.en(std::string("usr/VELK/FRONT/") + (modo ? "LEE." : "MEM.") + ficheros[k].first));
                (modo ? ficheros[k].second.second : ficheros[k].second.first) = b;
            }
            gal_libera(&s);
        }
        elementosAlGrabar = FALSO;
        return ficheros;
    }
    // The fixed-base portal of columns h at x = 0 and x = L, beam L between
    // their heads, a force H along X at the floor.  Numbers: 1 the base
    // part, 2 and 3 the foot nodes, 4 the floor part, 5 and 6 the head nodes.
    void portico(double h, double L, double H, double bc, double hc, double bb, double hb, double emp)
    {
        pilar(0, 0, 0, h, 1, 2, 4, 5, bc, hc, 3);
        pilar(L, 0, 0, h, 1, 3, 4, 6, bc, hc, 3);
        const double o[3] = {0, 0, h}, e[3] = {L, 0, h};
        barra(o, e, 5, 6, 4, bb, hb, 0, emp, emp);
        fuerza_parte(4, h, H);
        fija(1, {1, 2, 3});
        fija(2, {1, 2, 3});
        fija(3, {1, 2, 3});
        cierra();
    }
};

}   // namespace
