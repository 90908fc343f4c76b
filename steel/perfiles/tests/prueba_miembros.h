// prueba_miembros.h - what the tests of the steel members share: the
// materials a member's batten plates and concrete need, series built from
// the default profiles of their types, and byte helpers.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "array.h"
#include "datmater.h"
#include "perdefec.h"
#include "prueba_bytes.h"
#include "serperf.h"

// Two concretes (Ec 270000 and 300000 kp/cm2, code 1) and three rolled
// steels (code 1, default 1), put back when the test ends.
struct MaterialesMiembro {
    datmater_t antes = DatMater;
    hormigon_t horm[2] = {{nullptr, nullptr, 250., 1.5, 270000.}, {nullptr, nullptr, 300., 1.5, 300000.}};
    MaterialesMiembro()
    {
        DatMater.normaHorm = 1;
        DatMater.numHorms = 2;
        DatMater.hormDefecto = 1;
        DatMater.hormigon = horm;
        DatMater.normaAceroLam = 1;
        DatMater.aceros_laminados = arr_Crear(3, elem_PUNTERO, 0);
        DatMater.acero_laminado_defecto = 1;
    }
    ~MaterialesMiembro()
    {
        arr_Destruir(DatMater.aceros_laminados);
        DatMater = antes;
    }
};

// The default profile's data of a type (a new array).
inline array_t *datos_por_defecto(uint16_t tipo)
{
    array_t *datos = NULL, *def = NULL;
    perdefec_perfil_por_defecto(tipo, &datos, &def);
    arr_Destruir(def);
    return datos;
}

// The job's series: one a type, each with the type's default profile under
// the names given.
struct SeriesMiembro {
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    SeriesMiembro(std::initializer_list<std::pair<uint16_t, const char *>> series)
    {
        for (auto [tipo, nombre] : series) {
            serie_t *s = serperf_crea(nombre, "", tipo);
            array_t *datos = NULL, *def = NULL;
            perdefec_perfil_por_defecto(tipo, &datos, &def);
            serperf_anyade_perfil(s, nombre, datos, def);
            arr_Destruir(datos);
            arr_Destruir(def);
            arr_AnyadirPuntero(a, s);
        }
    }
    ~SeriesMiembro() { serperf_libera_series(&a); }
};

inline std::string b8(unsigned v) { return std::string(1, (char)v); }
const char *const LECTURA = "rror (leyendo|LEYENDO)";
