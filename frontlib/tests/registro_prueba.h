// registro_prueba.h - what the tests of the element kinds share: a byte
// writer that builds records field by field from their stored layout (so
// that golden bytes never come from the kinds' own writers), a fixture with
// a record buffer that decodes such bytes through the record frame, and the
// packed-matrix helpers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frelems.h"
#include "prueba_informes.h"
#include "velkmatr.h"

// Little-endian bytes of a stored record.
struct Bytes {
    std::string s;
    Bytes &c(char v)
    {
        s.push_back(v);
        return *this;
    }
    Bytes &u8(unsigned v)
    {
        s.push_back((char)(unsigned char)v);
        return *this;
    }
    Bytes &u16(unsigned v)
    {
        s.push_back((char)(v & 0xFF));
        s.push_back((char)((v >> 8) & 0xFF));
        return *this;
    }
    Bytes &i32(int32_t v)
    {
        const uint32_t u = (uint32_t)v;
        for (int i = 0; i < 4; i++) s.push_back((char)((u >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes &d(double v)
    {
        uint64_t u;
        memcpy(&u, &v, 8);
        for (int i = 0; i < 8; i++) s.push_back((char)((u >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes &ds(std::initializer_list<double> v)
    {
        for (double x : v) d(x);
        return *this;
    }
    // The location vector 1..n without a modified list (whose count only
    // version 104 and later store).
    Bytes &locel(int n, uint16_t version = 109)
    {
        u16((unsigned)n);
        for (int i = 0; i < n; i++) i32(1 + i);
        return version >= 104 ? u16(0) : *this;
    }
    // A square contour of side a centred on the origin.
    Bytes &cuadrado(double a)
    {
        i32(1).i32(4);
        return ds({-a / 2, -a / 2, a / 2, -a / 2, a / 2, a / 2, -a / 2, a / 2});
    }
    // The force-point header without points.
    Bytes &sin_puntos() { return u16(0); }
};

inline size_t pos_msim(int i, int j) { return i <= j ? (size_t)j * (j + 1) / 2 + i : (size_t)i * (i + 1) / 2 + j; }

class Tipos : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        fr_buffer_inicia(&b);
        fr_buffer_crea(&b, 65536, 'A');
    }
    void TearDown() override
    {
        fr_buffer_libera(&b);
        PruebaRegistro::TearDown();
    }
    // These bytes become the record read next.
    void pon(const std::string &s)
    {
        memcpy(b.buf_lect, s.data(), s.size());
        b.bytes_leidos = (int32_t)s.size();
        b.posicion_lect = 0;
    }
    // The pending written bytes, which also become the record read next.
    std::string escritos()
    {
        std::string s((const char *)b.buf_escr, (size_t)b.bytes_escr);
        b.bytes_escr = 0;
        b.checksum_escr = 0;
        pon(s);
        return s;
    }
    // Decodes the loaded record with every array asked for.
    vars_locel_t *lee(uint16_t version, uint16_t numhip, BOOL masas, int nevab, BOOL guarda = CIERTO)
    {
        estif.assign((size_t)nevab * (nevab + 1) / 2, -7.);
        emasa.assign(estif.size(), -7.);
        eload.assign((size_t)numhip * nevab, -7.);
        fr_inicia_datos_elem(&datos);
        datos.estif = estif.data();
        datos.emasa = emasa.data();
        datos.eload = eload.data();
        lim = front_lim_t{1e30, 1e30, 1e30, -1e30, -1e30, -1e30};
        fr_opciones_lectura_t op{version, 100000, numhip, masas, guarda, &lim, CIERTO, NULL, NULL, FALSO, FALSO, NULL};
        vars_locel_t *v = fr_lee_elemento(&b, &op, &datos);
        EXPECT_EQ(b.posicion_lect, b.bytes_leidos) << "the whole record is read";
        return v;
    }
    double k(int i, int j) const { return estif[pos_msim(i, j)]; }
    double m(int i, int j) const { return emasa[pos_msim(i, j)]; }
    vmatr_msim_t *matriz(const std::vector<double> &packed, int n) const
    {
        vmatr_msim_t *M = vmatr_crea_msim((uint16_t)n);
        for (int j = 0; j < n; j++)
            for (int i = 0; i <= j; i++) vmatr_set_coef_msim(M, (uint16_t)i, (uint16_t)j, packed[pos_msim(i, j)]);
        return M;
    }
    fr_buffer_t b;
    datos_elem_t datos{};
    std::vector<double> estif, emasa, eload;
    front_lim_t lim{};
};
