// F = x2x1~x0+~x2x0+x1x0
// Structure: Multiplexer and Gates
// Written by velkarn 1.0.0

module inv(input a, output y);
  assign y = ~a;
endmodule

module nand2(input a0, input a1, output y);
  assign y = ~(a0 & a1);
endmodule

module mux2(input d0, input d1, input s0, output y);
  wire [1:0] d = {d1, d0};
  assign y = d[{s0}];
endmodule

module circuit(input x2, input x1, input x0, output F);
  wire x1_n;
  wire e1_gate;
  wire e1_out;
  wire e2_out;
  wire e3_out;
  inv inv_x1(.a(x1), .y(x1_n));
  nand2 e1(.a0(x2), .a1(x1), .y(e1_gate));
  inv inv_e1(.a(e1_gate), .y(e1_out));
  nand2 e2(.a0(x2), .a1(x1_n), .y(e2_out));
  mux2 e3(.d0(e1_out), .d1(e2_out), .s0(x0), .y(e3_out));
  assign F = e3_out;
endmodule
